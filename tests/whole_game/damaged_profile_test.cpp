#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/clock.h"
#include "tests/support/player.h"

namespace {

// How every declared key is damaged at once: through the store, or by hand in its file with a value of a
// wrong kind (from Text on).
enum class Damage {
    Below,
    Above,
    Lowest,
    Highest,
    Unreadable,
    Text,
    BlankedText,
    Fraction,
    True,
    Null,
    Exponent
};

constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();

// The keys of a declaration: its own, or for a family every member that a screen of the game reads, as far as
// the largest of the tables' ids: a lesson, a stage, a piece, an opening (castles from 200), an avatar part
// of each category, an event.
QStringList KeysOf(const StoredKeys::Declared& declared) {
    if (declared.family.isEmpty()) return {declared.key};
    constexpr int kLastId = 300, kLastCategory = 12, kLastPart = 150;
    QStringList keys;
    if (declared.key.mid(declared.family.size()).contains('_')) {
        for (int first = 0; first <= kLastCategory; ++first) {
            for (int second = 0; second <= kLastPart; ++second)
                keys << declared.family + QString("%1_%2").arg(first).arg(second);
        }
    } else {
        for (int id = 0; id <= kLastId; ++id) keys << declared.family + QString::number(id);
    }
    return keys;
}

void Spoil(const StoredKeys::Declared& declared, const QString& key, Damage damage, DateTime now) {
    switch (declared.kind) {
        case StoredKeys::Kind::Number: {
            const int low = static_cast<int>(std::max<double>(declared.low, kLowest));
            const int high = static_cast<int>(std::min<double>(declared.high, kHighest));
            switch (damage) {
                case Damage::Below: return Preferences::SetInt(key, low == kLowest ? low : low - 1);
                case Damage::Above: return Preferences::SetInt(key, high == kHighest ? high : high + 1);
                case Damage::Lowest: return Preferences::SetInt(key, kLowest);
                case Damage::Highest: return Preferences::SetInt(key, kHighest);
                case Damage::Unreadable: return Preferences::SetString(key, "many");
                default: return;  // the kinds that go into the file
            }
            return;
        }
        case StoredKeys::Kind::Time:
            return Preferences::SetString(
                key, damage == Damage::Unreadable ? QString("soon") : now.AddDays(3653).ToString());
        case StoredKeys::Kind::List: return Preferences::SetString(key, "7_x_-3_2.5_");
    }
}

// The damaged entries of the file, by section, as JSON literals: in the int section and the float section for
// a number, in the string section for a time or a list.
using FileDamage = std::map<QString, std::map<QString, QByteArray>>;

void SpoilInTheFile(const StoredKeys::Declared& declared, const QString& key, Damage damage,
                    FileDamage& file) {
    struct Literals {
        const char *number, *fraction, *text;
    };
    // A whole number as a text (" 5" as a price, "28800" as a cool-down), and in the other sections a number
    // where a text belongs; a float that no float holds where a fraction or an exponent would be one.
    const std::map<Damage, Literals> literals{
        {Damage::Text, {R"("3")", R"("1.5")", "3"}}, {Damage::BlankedText, {R"(" 5")", R"(" 2 ")", "-7"}},
        {Damage::Fraction, {"7.5", "-1e39", "0.5"}}, {Damage::True, {"true", "true", "true"}},
        {Damage::Null, {"null", "null", "null"}},    {Damage::Exponent, {"2.88e4", "1e39", "1E3"}},
    };
    const Literals& literal = literals.at(damage);
    // Beside it, an entry of another kind, as a key written into the wrong section leaves it.
    if (declared.kind == StoredKeys::Kind::Number) {
        file["int"][key] = literal.number;
        file["float"][key] = literal.fraction;
        file["string"][key] = R"("9")";
    } else {
        file["string"][key] = literal.text;
        file["int"][key] = "5";
    }
}

// Writes the damage into the file beside what the store holds, and opens the store again from it.
void WriteIntoTheFile(const FileDamage& damage) {
    const QString path = Profile::Folder() + "/preferences.json";
    ASSERT_TRUE(Preferences::Flush());
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QByteArray text = "{";
    for (const char* section : {"int", "float", "string"}) {
        QJsonObject entries = stored[section].toObject();
        QByteArray members;
        const auto spoilt = damage.find(section);
        if (spoilt != damage.end()) {
            for (const auto& [key, literal] : spoilt->second) {
                entries.remove(key);
                members += QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
                           ": " + literal + ", ";
            }
        }
        members += QJsonDocument(entries).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        if (members.endsWith(", ")) members.chop(2);
        text += QByteArray(text.size() > 1 ? ", " : "") + '"' + section + "\": {" + members + "}";
    }
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(text + "}");
    file.close();
    Preferences::Open(path);
}

// The balances as they read.
std::array<int, 4> Balances() {
    using namespace SaveData;
    return {Diamond.Get(), Sakin.Get(), HitHaveKey.Get(), Densho.Get()};
}

// The number keys that the sources declare as plain preferences, which would read whatever the store holds.
QStringList NumbersDeclaredWithoutARange() {
    const QRegularExpression single(R"re(\bPreference<(int|float|bool)>\s+\w+\{\s*"([\w.]+)")re");
    const QRegularExpression indexed(
        R"re(INDEXED_PREFERENCE\(\w+,\s*\w+,\s*"(\w+)",\s*(int|float|bool)\b)re");
    QStringList keys;
    for (QDirIterator files(SourcePath("src"), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        file.open(QFile::ReadOnly);
        const QString code = QString::fromUtf8(file.readAll());
        for (const auto& match : single.globalMatch(code)) keys << match.captured(2);
        for (const auto& match : indexed.globalMatch(code)) keys << match.captured(1);
    }
    return keys;
}

// From the title to each of its screens and back. A step is a button, "?" and a button that is tapped when it
// is shown, "~" and one that has to be shown in time, "*" and buttons joined by "," that are tapped, each
// when it is shown, until the next step's button is shown, or ">" and the scene that has to follow; "!"
// leaves out a visit whose first button is not shown.
const QStringList kVisits{
    ">Title settings >Setting back >Title",
    // The lobby opens on the tab that its damaged mode reads; the game is played as the damaged level and
    // side read, and the person resigns once it is their move.
    ">Title play >NormalTikyokuSetup computerTab start >NormalGame *resign,resignDialog/yes ~result/title "
    ">Title",
    ">Title stages >StageSelect ?stage1 ?stage2001 >TumeshogiGame back ?giveUp/yes >StageSelect back >Title",
    ">Title lessons >JosekiLearnSetUp back >Title",
    ">Title help >Help back >Title",
    ">Title myPage >MyPage toChange >AvatarChange back >MyPage back >Title",
    ">Title games >KifuplaySetUp back >Title",
    ">Title records >Record back >Title",
    // The rankings are the server's to switch on.
    ">Title !ranking >OnlineRanking back >Title",
};

class DamagedProfile : public testing::TestWithParam<Damage> {};

// Every declared key is stored out of its range at once; every screen of the title then opens, reads each
// key within its declaration, spends nothing and fits its texts in their boxes.
TEST_P(DamagedProfile, EveryScreenReadsEachKeyWithinItsDeclaration) {
    const DateTime now{2026, 4, 15, 12, 0, 0};
    std::array<int, 4> before{};
    const bool inTheFile = GetParam() >= Damage::Text;
    const LogRecorder log;
    Player player(
        {.now = now, .prepare = [&] {
             FileDamage damage;
             for (const StoredKeys::Declared& declared : StoredKeys::All()) {
                 for (const QString& key : KeysOf(declared)) {
                     if (inTheFile) {
                         SpoilInTheFile(declared, key, GetParam(), damage);
                     } else {
                         Spoil(declared, key, GetParam(), now);
                     }
                 }
             }
             if (inTheFile) {
                 WriteIntoTheFile(damage);
                 // Each reads as absent, and neither a 0 nor the entry of the other kind stands
                 // in its place.
                 for (const StoredKeys::Declared& declared : StoredKeys::All()) {
                     const std::string key = declared.key.toStdString();
                     if (declared.kind == StoredKeys::Kind::Number) {
                         EXPECT_EQ(Preferences::GetInt(declared.key, -12345), -12345) << key;
                         EXPECT_EQ(Preferences::GetFloat(declared.key, 0.5f), 0.5f) << key;
                     } else {
                         EXPECT_EQ(Preferences::GetString(declared.key, "none"), "none") << key;
                     }
                 }
                 EXPECT_EQ(log.errors.filter("of the wrong kind").size(), 1);
             }
             // A saved game and a carried result damaged inside, which read by the store's rules.
             SaveData::UserKifuRecord(
                 1, R"({"kifu":"7776FU3334FU","count":1e3,"time":-5,"result":true,"string01":"\ud83d"})");
             SaveData::TakeoverRecordGameRecord(3, R"({"level":3,"win":1e3,"lose":-4,"draw":"x"})");
             SaveData::BGConf.Set(0);
             SaveData::StageSelectTutorial.Set(1);
             // Any number but 0 switches the title's review prompt on, which would cover it.
             ServerSave::TitleRateDialogActive.Set(0);
             before = Balances();
         }});
    player.WaitForScene("Title");
    if (inTheFile) {
        // As the defaults: a hint is priced, the fortune has its cool-down, the densho is there.
        EXPECT_EQ(SaveData::PriceHint.Get(), 5);
        EXPECT_EQ(ServerSave::ServerDivineCoolTime.Get(), 28800);
        EXPECT_EQ(SaveData::Densho.Get(), 1);
    }
    int visited = 0;
    for (const QString& visit : kVisits) {
        SCOPED_TRACE(visit.toStdString());
        for (const QString& step : visit.split(' ')) {
            if (step.startsWith('>')) {
                player.WaitForScene(step.mid(1));
                player.Wait(1);
                for (const char* dialog : {"loginBonus/ok", "notice/ok", "eventDescription/ok"}) {
                    if (player.Sees(dialog)) player.Tap(dialog);
                }
                player.Screenshot(QString("damaged%1").arg(int(GetParam())));
            } else if (step.startsWith('~')) {
                player.WaitFor(step.mid(1), 10);
                player.Tap(step.mid(1));
            } else if (step.startsWith('*')) {
                const QString next = visit.section(step + ' ', 1).section(' ', 0, 0).remove('~');
                player.WaitUntil(
                    [&] {
                        for (const QString& button : step.mid(1).split(',')) {
                            if (player.Sees(next)) return true;
                            if (player.Sees(button)) player.Tap(button);
                            player.Wait(0.5);
                        }
                        return player.Sees(next);
                    },
                    120);
            } else if (step.startsWith('?') || step.startsWith('!')) {
                if (player.Sees(step.mid(1))) {
                    player.Tap(step.mid(1));
                } else if (step.startsWith('!')) {
                    break;
                }
            } else {
                player.Tap(step);
                player.Wait(0.5);
            }
        }
        player.WaitForScene("Title");
        ++visited;
    }
    EXPECT_EQ(visited, kVisits.size());
    for (const StoredKeys::Declared& declared : StoredKeys::All())
        EXPECT_TRUE(declared.readsInRange()) << declared.key.toStdString();
    const std::array<int, 4> after = Balances();
    for (std::size_t balance = 0; balance < after.size(); ++balance)
        EXPECT_LE(after[balance], before[balance]);
    // A cool-down counts from now at the latest.
    if (const auto drawn = SaveData::DivineTime.Read(Clock::Now())) {
        EXPECT_LE(*drawn, Clock::Now());
    }
}

std::string NameOf(const testing::TestParamInfo<Damage>& test) {
    const std::array names{"Below",       "Above",    "Lowest", "Highest", "Unreadable", "Text",
                           "BlankedText", "Fraction", "True",   "Null",    "Exponent"};
    return names[int(test.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedProfile,
                         testing::Values(Damage::Below, Damage::Above, Damage::Lowest, Damage::Highest,
                                         Damage::Unreadable, Damage::Text, Damage::BlankedText,
                                         Damage::Fraction, Damage::True, Damage::Null, Damage::Exponent),
                         NameOf);

// A number that prices, counts, gates or locks is declared with its range, so that no read can go past it.
TEST(DeclaredRanges, EveryStoredNumberHasOne) {
    for (const QString& key : NumbersDeclaredWithoutARange())
        ADD_FAILURE() << key.toStdString() << " is declared without a range";
    // And so has every number that a walk through the game stores.
    Player player({.scene = "Title"});
    for (const QString& key : Preferences::Keys()) {
        const bool isNumber = Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1) ||
                              Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1);
        if (isNumber) {
            EXPECT_TRUE(StoredKeys::IsDeclared(key)) << key.toStdString();
        }
    }
}

}  // namespace
