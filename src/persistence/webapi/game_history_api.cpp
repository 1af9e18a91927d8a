/*
 * Builds the reports on games, spends, videos and settings that go to the server's game history.
 * Small helpers stack the shared fields around each report's own, and their order matters, since
 * the user must stay the first field. Spends and daily problems can also be kept in the save data
 * first: the Keep functions store a report, and the SendKept functions later send the stored ones
 * through the same Insert functions. A kept report leaves the store once the server's reply
 * arrives, so a failed request or a restart only delays it.
 */
#include "persistence/webapi/game_history_api.h"

#include <QSet>
#include <QUuid>
#include <map>

#include "persistence/storage/save_data.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/stored_json.h"

namespace {

const QStringList DiamondUseTitleArray{"ヒント", "詰め解答", "棋譜拡張", "電将"};
// A title's place is its type id less 1, so the third entry must stay for type 4 to find the
// fourth.
const QStringList VideoTitleArray{"おみくじ", "待った", "", "ヒント"};

// Type ids start at 1: type 2 of the spends gives "詰め解答". value() answers an id outside the list,
// such as 0, with an empty string instead of reading out of bounds.
QString Title(const QStringList& titles, int typeId) { return titles.value(typeId - 1); }

// The numbers of a spend's report, in the order of the form.
using DiamondNumber = int BM::GameHistory::DiamondUse::*;
// InsertDiamondUse, KeepDiamondUse and SendKeptDiamondUses all walk this table, so a number added
// here is sent, stored and read back with no other change than the array's size. The names are
// also keys in stored reports: after a renaming, the number of a report kept under the old name
// would read as 0.
constexpr std::array<std::pair<const char*, DiamondNumber>, 9> kDiamondUseNumbers{{
    {"type_id", &BM::GameHistory::DiamondUse::type_id},
    {"use_num", &BM::GameHistory::DiamondUse::use_num},
    {"rest_num", &BM::GameHistory::DiamondUse::rest_num},
    {"play_level", &BM::GameHistory::DiamondUse::play_level},
    {"play_count", &BM::GameHistory::DiamondUse::play_count},
    {"tsume_difficult", &BM::GameHistory::DiamondUse::tsume_difficult},
    {"tsume_number", &BM::GameHistory::DiamondUse::tsume_number},
    {"kifu_use", &BM::GameHistory::DiamondUse::kifu_use},
    {"kifu_max", &BM::GameHistory::DiamondUse::kifu_max},
}};
// The user goes first, and OfKeptUser relies on that place when it puts another user in.
WebForm OfUser(const WebForm& fields) {
    return WebForm{{"generate_id", SaveData::GenerateId.Get()}} + fields;
}

// Reports that wait in the store until the server has taken them, each with an id of its own, by which the
// server files one sent again only once, and the user it is of. A kept report is read as the store reads: one
// that is damaged costs only itself.
class KeptReports {
public:
    using Json = StoredJson::Json;
    using Numbers = std::vector<std::pair<const char*, int>>;

    // Holds on to the store and the name without copying them, so both must outlive the object.
    KeptReports(const Preference<QString>& store, const char* what) : store(store), what(what) {}

    // What `send` gets besides the numbers. One of the two callbacks has to be called in the end;
    // until then the id counts as on its way and SendEach passes the report over.
    struct Sender {
        QString id, user;
        OnReply<WebReply> taken;
        OnFailure lost;
    };

    // Stores a report without sending it. The player is noted now, because another one may be
    // playing by the time it is sent.
    void Keep(const Numbers& numbers) const {
        Json report = Json::object();
        for (const auto& [name, number] : numbers) report[name] = number;
        // The id is made once, when the report is kept, so that each repeat carries the same one
        // and the server can tell it from a new report.
        report["report_id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        report["generate_id"] = StoredJson::ToUtf8(SaveData::GenerateId.Get());
        // New reports go to the end, so the front holds the oldest: with 100 kept, one more pushes
        // out the first. The loop also shortens a stored list that is longer than that.
        Json reports = Read();
        reports.push_back(report);
        while (reports.size() > kMostKept) reports.erase(reports.begin());
        Write(reports);
    }

    // Sends each that is not on its way through `send`, with the numbers named, which calls `taken` or
    // `lost`. A number that an earlier version did not keep is 0; a report without an id, or with a number
    // that does not read, is dropped with a line in the log.
    void SendEach(const std::vector<const char*>& names,
                  const std::function<void(const std::map<std::string, int>&, const Sender&)>& send) {
        Json reports = Read();
        bool dropped = false;
        for (auto report = reports.begin(); report != reports.end();) {
            const std::optional<QString> id = IdOf(*report);
            std::map<std::string, int> numbers;
            for (const char* name : names) {
                // find is asked of objects only. Anything else takes the path of a missing member
                // and gets 0 for each number, but is dropped below because it has no id.
                const auto member = report->is_object() ? report->find(name) : report->end();
                const auto number = member == report->end() ? std::optional(0) : StoredJson::Int(*member);
                // A number that does not read is left out of the map, and the count below shows
                // it: three of four names found means a damaged report. The names must therefore
                // differ from each other, as a repeated one would make each report look damaged.
                if (number) numbers[name] = *number;
            }
            if (!id || numbers.size() != names.size()) {
                Log::Error(QString("A kept %1 report does not read and is dropped: %2")
                               .arg(what, Log::Cut(QString::fromStdString(report->dump()), 300)));
                // erase returns the next report, and the other path steps on at the copy below, so
                // each turn of the loop moves exactly once.
                report = reports.erase(report);
                dropped = true;
                continue;
            }
            // A copy is taken before stepping on, as the user is still read from this report
            // further down.
            const Json sent = *report++;
            // A second call while the first one's requests are still out would otherwise send the
            // same reports again.
            if (onTheirWay.contains(*id)) continue;
            // Marked before sending: if `send` called back at once, a mark set afterwards would
            // stay for good and block the report until a restart.
            onTheirWay.insert(*id);
            // Runs when the reply arrives, after SendEach may have returned, so it holds its own
            // copy of the id and needs this object to be alive still.
            const auto taken = [this, id = *id](const WebReply&) {
                onTheirWay.remove(id);
                // The store is read afresh because reports may have been kept or removed since the
                // request left; writing back the list of that time would undo those changes.
                Json kept = Read();
                // An entry without a readable id never equals this one and stays; the next
                // SendEach deals with it.
                for (auto entry = kept.begin(); entry != kept.end();)
                    entry = IdOf(*entry) == id ? kept.erase(entry) : entry + 1;
                Write(kept);
                (void)Preferences::Flush();  // a lost removal resends it; the server files it once
            };
            // A report with no readable user gets an empty one, which OfKeptUser takes to mean the
            // present player.
            const auto user = sent.find("generate_id");
            // On failure only the mark goes. The report is still in the store, and the next
            // SendEach tries it again.
            send(numbers, {*id, user == sent.end() ? QString() : StoredJson::Text(*user).value_or(QString()),
                           taken, [this, id = *id] { onTheirWay.remove(id); }});
        }
        // Sending alone changes nothing in the store, so it is written here only when a damaged
        // report was dropped.
        if (dropped) Write(reports);
    }

private:
    // A device that the server never answers keeps the newest reports.
    static constexpr std::size_t kMostKept = 100;

    // The reports of spends kept before they had a report_id name it use_id.
    static std::optional<QString> IdOf(const Json& report) {
        if (!report.is_object()) return std::nullopt;
        for (const char* name : {"report_id", "use_id"}) {
            const auto member = report.find(name);
            if (member == report.end()) continue;
            const auto id = StoredJson::Text(*member);
            // The first of the two members that is present decides. A report_id that is empty or
            // does not read means no id, even with a good use_id beside it.
            return id && !id->isEmpty() ? id : std::nullopt;
        }
        return std::nullopt;
    }

    // Callers get an array whatever the store holds: an empty store or JSON of another kind gives
    // an empty one, to which Keep can append.
    Json Read() const {
        const QString text = store.Get();
        if (text.isEmpty()) return Json::array();
        Json reports = StoredJson::Read(text, QString("The kept %1 reports").arg(what));
        return reports.is_array() ? reports : Json::array();
    }
    void Write(const Json& reports) const {
        // Written compactly, on one line. The replace handler swaps bytes that are not valid UTF-8
        // for a substitute character, where the default handler would throw.
        store.Set(QString::fromStdString(reports.dump(-1, ' ', false, Json::error_handler_t::replace)));
    }

    const Preference<QString>& store;
    const char* what;
    // Ids that were sent and have no outcome yet. They are held in memory only, so after a restart
    // each report still in the store is sent again.
    QSet<QString> onTheirWay;
};

// One object for each store, for the whole run: a second one on the same store would not know
// which reports are on their way, and its requests point back to the object that sent them.
KeptReports keptDiamondUses{SaveData::DiamondUseUnsent, "spend"};
KeptReports keptDailyTsumes{SaveData::DailyTsumeUnsent, "daily mate problem"};

// KeepDailyTsume and SendKeptDailyTsumes pick these names by place, so a change of order or a new
// name must be matched in both. They are also keys in the stored reports.
constexpr std::array kDailyTsumeNumbers{"moves", "end_type", "play_count", "play_time"};

// The user a kept report is of, in place of the player of now.
WebForm OfKeptUser(WebForm form, const QString& user) {
    // Replaces the first field instead of adding one, so the form still names a single user. The
    // form must come from OfUser, directly or through Report; in another one this would overwrite
    // a different field.
    if (!user.isEmpty()) form.first() = {"generate_id", user};
    return form;
}

// Puts the fields in this order: user, the report's own, debug, spare, app_ver. `spare` is there
// so that Report can place its two extra fields before app_ver.
WebForm ShortReport(const WebForm& fields, const WebForm& spare = {}) {
    return OfUser(fields) + WebForm{{"debug", SaveData::DebugMode}} + spare +
           WebForm{{"app_ver", Device::AppVersion()}};
}

// Adds sub_int and sub_string with fixed values; reports that go without them call ShortReport.
WebForm Report(const WebForm& fields) { return ShortReport(fields, {{"sub_int", 0}, {"sub_string", ""}}); }

// Shared by InsertGameNormal and InsertCPUWaitCount, so a field added here reaches both. teai
// comes after app_ver, outside the common part.
WebForm GameReport(const BM::GameHistory::Game& game) {
    return Report({{"level", game.level},
                   {"result", game.result},
                   {"play_count", game.play_count},
                   {"play_time", game.play_time},
                   {"finish_type", game.finish_type}}) +
           WebForm{{"teai", game.teai}};
}

// The same form serves inserting and updating a setting; the two calls differ only in their URL.
// It has neither debug nor app_ver.
WebForm SettingReport(int type, int value, int spot) {
    return OfUser({{"set_type", type}, {"set_value", value}, {"set_spot", spot}});
}

}  // namespace

void BM::GameHistory::InsertGameNormal(const Game& game, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertGameNormal2"), GameReport(game), success, failure);
}

void BM::GameHistory::InsertCPUWaitCount(const CpuWait& wait, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertCPUWaitCount"),
                   GameReport(wait.game) + WebForm{{"max_wait_count", wait.max_wait_count},
                                                   {"occur_count", wait.occur_count},
                                                   {"game_type", wait.game_type},
                                                   {"model", Device::Model()},
                                                   {"language", Device::SystemLanguage()}},
                   success, failure);
}

void BM::GameHistory::InsertKifu(const Kifu& record, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertKifu2"),
                   Report({{"kifu", record.kifu},
                           {"level", record.level},
                           {"result", record.result},
                           {"play_count", record.play_count},
                           {"play_time", record.play_time},
                           {"play_order", record.play_order},
                           {"play_unique", record.play_unique},
                           {"oute_count", record.oute_count},
                           {"matta_use", record.matta_use},
                           {"tsumi_max", record.tsumi_max},
                           {"tsumi_info", record.tsumi_info}}) +
                       WebForm{{"teai", record.teai}},
                   success, failure);
}

void BM::GameHistory::InsertGameStage(const Stage& stage, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertGameStage"),
                   Report({{"difficult", stage.difficult},
                           {"number", stage.number},
                           {"result", stage.result},
                           {"play_count", stage.play_count},
                           {"play_time", stage.play_time},
                           {"answer", stage.answer}}),
                   success, failure);
}

// Serves both a run reported directly and one from the store. Without a generate_id the present
// player is reported, and without a report_id that field is left out of the form altogether.
void BM::GameHistory::InsertDailyTsume(const DailyTsume& run, OnReply<WebReply> success, OnFailure failure) {
    const WebForm form = OfKeptUser(Report({{"moves", run.moves},
                                            {"end_type", run.end_type},
                                            {"play_count", run.play_count},
                                            {"play_time", run.play_time}}),
                                    run.generate_id);
    SendWebRequest(BM::Url::GameHistory("InsertDailyTsume"),
                   run.report_id.isEmpty() ? form : form + WebForm{{"report_id", run.report_id}}, success,
                   failure);
}

void BM::GameHistory::InsertDiamondUse(const DiamondUse& use, OnReply<WebReply> success, OnFailure failure) {
    // The title is worked out from type_id when the report is sent, so a kept spend stores only
    // the number: type 1 goes out as "ヒント" together with type_id 1.
    WebForm fields{{"type_name", Title(DiamondUseTitleArray, use.type_id)}};
    for (const auto& [name, number] : kDiamondUseNumbers) fields.append({name, use.*number});
    SendWebRequest(BM::Url::GameHistory("InsertDiamondUse"),
                   OfKeptUser(Report(fields), use.generate_id) + WebForm{{"use_id", use.use_id}}, success,
                   failure);
}

// Only the nine numbers are taken from `use`. Its use_id and generate_id are ignored, as Keep
// makes a new id and notes the present player. Nothing is sent until SendKeptDiamondUses is
// called.
void BM::GameHistory::KeepDiamondUse(DiamondUse use) {
    KeptReports::Numbers kept;
    for (const auto& [name, number] : kDiamondUseNumbers) kept.emplace_back(name, use.*number);
    keptDiamondUses.Keep(kept);
}

void BM::GameHistory::SendKeptDiamondUses() {
    std::vector<const char*> names;
    for (const auto& [name, number] : kDiamondUseNumbers) names.push_back(name);
    keptDiamondUses.SendEach(names, [](const auto& kept, const KeptReports::Sender& sender) {
        DiamondUse use{.use_id = sender.id, .generate_id = sender.user};
        // at() finds each name, because SendEach passes on only reports for which all the names
        // asked for have a number.
        for (const auto& [name, number] : kDiamondUseNumbers) use.*number = kept.at(name);
        // InsertDiamondUse gets the sender's callbacks as its own, so a reply removes the report
        // from the store and a failure leaves it there for the next call.
        InsertDiamondUse(use, sender.taken, sender.lost);
    });
}

// Keeps the four numbers only; a report_id or generate_id set in `run` is not used, as Keep
// supplies both.
void BM::GameHistory::KeepDailyTsume(const DailyTsume& run) {
    keptDailyTsumes.Keep({{kDailyTsumeNumbers[0], run.moves},
                          {kDailyTsumeNumbers[1], run.end_type},
                          {kDailyTsumeNumbers[2], run.play_count},
                          {kDailyTsumeNumbers[3], run.play_time}});
}

void BM::GameHistory::SendKeptDailyTsumes() {
    keptDailyTsumes.SendEach({kDailyTsumeNumbers.begin(), kDailyTsumeNumbers.end()},
                             [](const auto& kept, const KeptReports::Sender& sender) {
                                 // Here sender.id fills report_id, while a spend carries its id as
                                 // use_id. Both are the id under which the report is stored.
                                 const DailyTsume run{.moves = kept.at(kDailyTsumeNumbers[0]),
                                                      .end_type = kept.at(kDailyTsumeNumbers[1]),
                                                      .play_count = kept.at(kDailyTsumeNumbers[2]),
                                                      .play_time = kept.at(kDailyTsumeNumbers[3]),
                                                      .report_id = sender.id,
                                                      .generate_id = sender.user};
                                 InsertDailyTsume(run, sender.taken, sender.lost);
                             });
}

void BM::GameHistory::InsertVideo(const Video& video, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertVideo"),
                   Report({{"type_name", Title(VideoTitleArray, video.type_id)},
                           {"type_id", video.type_id},
                           {"get_type", video.get_type},
                           {"get_num", video.get_num},
                           {"play_level", video.play_level},
                           {"play_count", video.play_count}}),
                   success, failure);
}

void BM::GameHistory::InsertAvatarBuy(const AvatarBuy& buy, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertAvatarBuy"),
                   Report({{"type", buy.type},
                           {"avatar_id", buy.avatar_id},
                           {"avatar_name", buy.avatar_name},
                           {"set_info", buy.set_info},
                           {"price", buy.price},
                           {"gold_have", buy.gold_have}}),
                   success, failure);
}

void BM::GameHistory::InsertOnlineError(const OnlineError& error, OnReply<WebReply> success,
                                        OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertOnlineError"),
                   ShortReport({{"generate_id_enemy", error.generate_id_enemy},
                                {"play_id", error.play_id},
                                {"name", error.name},
                                {"type", error.type},
                                {"int1", error.int1},
                                {"int2", error.int2},
                                {"int3", error.int3},
                                {"string1", error.string1},
                                {"string2", error.string2},
                                {"string3", error.string3}}),
                   success, failure);
}

void BM::GameHistory::InsertUserEvent(const UserEvent& event, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertUserEvent2"),
                   ShortReport({{"event_id", event.event_id},
                                {"event_sub_id", event.event_sub_id},
                                {"event_sub_count", event.event_sub_count},
                                {"item_id", event.item_id},
                                {"item_num", event.item_num},
                                {"item_name", event.item_name}}) +
                       WebForm{{"user_name", SaveData::UserName.Get()}},
                   success, failure);
}

void BM::GameHistory::InsertDenshoUseHistory(const DenshoUse& use, OnReply<WebReply> success,
                                             OnFailure failure) {
    // Written out in full because both players come from `use` and generate_id is not the first
    // field, so OfUser and the helpers built on it do not fit. OfKeptUser must not be applied to
    // this form either.
    SendWebRequest(BM::Url::GameHistory("InsertDenshoUseHistory"),
                   {{"room_id", use.room_id},
                    {"play_id", use.play_id},
                    {"generate_id", use.generate_id},
                    {"generate_id_enemy", use.generate_id_enemy},
                    {"user_name", SaveData::UserName.Get()},
                    {"use_type", use.use_type},
                    {"use_num", use.use_num},
                    {"rank", use.rank},
                    {"rate", use.rate},
                    {"play_count", use.play_count},
                    {"play_time", use.play_time},
                    {"debug", SaveData::DebugMode},
                    {"other1", 0},
                    {"other2", 0},
                    {"app_ver", Device::AppVersion()}},
                   success, failure);
}

void BM::GameHistory::InsertTagHistory(int tag_id, const QString& play_id, OnReply<WebReply> success,
                                       OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertTagHistory"),
                   ShortReport({{"tag_id", tag_id}, {"play_id", play_id}}), success, failure);
}

void BM::GameHistory::InsertUserSetting(int set_type, int set_value, int set_spot, OnReply<WebReply> success,
                                        OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("InsertUserSetting"), SettingReport(set_type, set_value, set_spot),
                   success, failure);
}

void BM::GameHistory::UpdateUserSetting(int set_type, int set_value, int set_spot, OnReply<WebReply> success,
                                        OnFailure failure) {
    SendWebRequest(BM::Url::GameHistory("UpdateUserSetting"), SettingReport(set_type, set_value, set_spot),
                   success, failure);
}
