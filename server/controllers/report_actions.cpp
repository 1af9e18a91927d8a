#include <QJsonDocument>
#include <QJsonObject>

#include "persistence/wire/game_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

constexpr char kUser[] = "generate_id";
// What the reports of one user keep at most: some thousands of games. Past it, the user's oldest go.
constexpr int kShareOfAUser = 1 << 20;

// Who may file a report: a user that the server issued, or also a device that has no user id yet.
enum class Sender { KnownUser, UserOrNobody };

// A field whose value files a report once, so that one sent again after a lost reply counts once, and how a
// report of that value is found among those filed before.
struct Once {
    const char* field;
    Sql filedBefore;
};

bool FiledBefore(const Call& call, const Once& once) {
    const auto key = std::ranges::find(call.form, QString(once.field), &Http::Form::value_type::first);
    return key != call.form.end() && !key->second.isEmpty() &&
           !call.db.Rows(once.filedBefore, {key->second}).isEmpty();
}

// An action that files its whole form in `reports`, once the `texts` are there and the `numbers` are numbers.
// A user id that is sent is one that the server issued; it may be empty, since the game reports before it
// has one too, except where others see the report. A report with a value of `once` is filed once for each
// value; without it each is filed.
Action Report(const char* name, QList<const char*> numbers, QList<const char*> texts = {kUser},
              Sender sender = Sender::UserOrNobody, std::optional<Once> once = std::nullopt) {
    return {name, [=](const Call& call) {
                for (const char* field : numbers) call.Int(field);
                for (const char* field : texts) call.Text(field);
                if (texts.contains(kUser) && (sender == Sender::KnownUser || !call.Text(kUser).isEmpty()))
                    call.UserId(kUser);
                if (once && FiledBefore(call, *once)) return;
                QJsonObject fields;
                for (const auto& [field, value] : call.form) fields.insert(field, value);
                call.db.Run("INSERT INTO reports (action, fields, reported_at) VALUES (?, ?, ?)",
                            {name, QString(QJsonDocument(fields).toJson(QJsonDocument::Compact)), call.now});
                if (const QString user = fields.value(kUser).toString(); !user.isEmpty()) {
                    call.db.Run(
                        "DELETE FROM reports WHERE id IN (SELECT id FROM (SELECT id, sum(length(fields)) "
                        "OVER (ORDER BY id DESC) AS newer FROM reports WHERE fields ->> 'generate_id' = ?) "
                        "WHERE newer > ?)",
                        {user, kShareOfAUser});
                }
            }};
}

// A report that names the user's opponent as the hub knows them, whatever the game sent: the game is never
// told whom it plays.
Action NamingTheOpponent(Action report) {
    report.answer = [answer = report.answer](const Call& call) {
        Call named = call;
        const QString user = call.Text(kUser);
        named.form.removeIf([](const auto& field) { return field.first == "generate_id_enemy"; });
        named.form.append({"generate_id_enemy", user.isEmpty() ? QString() : call.opponentOf(user)});
        return answer(named);
    };
    return report;
}

HistoryKifuJson GetHistoryKifuList(const Call& call) {
    return {
        .historyKifuList = call.db.Select<HistoryKifuDto>(
            "SELECT id, fields ->> 'kifu', fields ->> 'level', fields ->> 'result', fields ->> 'play_count', "
            "fields ->> 'play_time', fields ->> 'play_order', fields ->> 'play_unique', fields ->> "
            "'oute_count', "
            "reported_at FROM reports WHERE id = ? AND action = 'GameHistory/InsertKifu2'",
            {call.Int("id")})};
}

const Actions actions{
    Report("GameHistory/InsertGameNormal2", {"level", "result", "play_count", "play_time"}),
    Report("GameHistory/InsertCPUWaitCount", {"level", "max_wait_count", "occur_count"}),
    Report("GameHistory/InsertKifu2",
           {"level", "result", "play_count", "play_time", "play_order", "play_unique", "oute_count"},
           {kUser, "kifu"}),
    Report("GameHistory/InsertGameStage", {"difficult", "number", "result"}),
    Report("GameHistory/InsertDailyTsume", {"moves", "end_type"}, {kUser}, Sender::UserOrNobody,
           Once{"report_id",
                "SELECT 1 FROM reports WHERE action = 'GameHistory/InsertDailyTsume' "
                "AND fields ->> 'report_id' = ? LIMIT 1"}),
    Report("GameHistory/InsertDiamondUse", {"type_id", "use_num", "rest_num"}, {kUser}, Sender::UserOrNobody,
           Once{"use_id",
                "SELECT 1 FROM reports WHERE action = 'GameHistory/InsertDiamondUse' "
                "AND fields ->> 'use_id' = ? LIMIT 1"}),
    Report("GameHistory/InsertVideo", {"type_id"}),
    Report("GameHistory/InsertAvatarBuy", {"type", "avatar_id", "price"}),
    Report("GameHistory/InsertOnlineError", {"type"}),
    Report("GameHistory/InsertUserEvent2", {"event_id", "item_id"}, {kUser, "user_name"}, Sender::KnownUser),
    NamingTheOpponent(Report("GameHistory/InsertDenshoUseHistory", {"use_type", "use_num"})),
    Report("GameHistory/InsertTagHistory", {"tag_id"}),
    Report("GameHistory/InsertUserSetting", {"set_type", "set_value", "set_spot"}),
    Report("GameHistory/UpdateUserSetting", {"set_type", "set_value", "set_spot"}),
    Report("ErrorCode/InsertErrorCode", {"code", "int1"}),
    Report("FeedBack/Send", {"type"}, {kUser, "comment"}),
    Report("TakeOverUser/InsertTakeOverUser", {}, {kUser, "language", "appVer", "model"}).NeverFull(),
    Report("InstallReferrer/Register", {}, {kUser, "referrer", "click", "begin"}),
    Report("Ad/InsertAdvertisingId", {}, {"advertisingId"}),
    Report("Analytics/Collect", {}, {"v"}),
    {"OnlineRecord/GetHistoryKifuList", GetHistoryKifuList},
};

}  // namespace
}  // namespace Server
