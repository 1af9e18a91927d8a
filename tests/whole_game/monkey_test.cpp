/*
 * Lets the monkey loose on the game in three settings: a first run in each language, a start with
 * every known stored value spoiled at once, and starts with one value spoiled at a time. The last
 * two get their keys from StoredValues, which reads the source files while the test runs and adds
 * what StoredKeys declares. Spoiling one value at a time shows which key is to blame, and the
 * trace names it.
 */
#include "tests/whole_game/monkey.h"

#include <QDirIterator>
#include <QRegularExpression>

#include "app/l10n/language.h"
#include "persistence/storage/save_data.h"
#include "platform/scenes.h"
#include "tests/support/board_player.h"

namespace {

// A variable that is set but is no number gives 0, not the fallback.
int FromEnvironment(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

using MonkeyPlay = LanguageTest;

// For a long run: MONKEY_ACTIONS=50000 MONKEY_SEED=7 ./test -R MonkeyPlay -V
TEST_P(MonkeyPlay, FindsNoFault) {
    // The first character of the locale sets the languages apart: for one that begins with 'j',
    // code 106, MONKEY_SEED=1 gives 1106.
    const unsigned seed = FromEnvironment("MONKEY_SEED", 1) * 1000 + GetParam()[0];
    TestServer server;
    server.StartEvent();
    Player player({.locale = GetParam(),
                   .seed = seed,
                   .prepare = [] { SaveData::Diamond.Set(60); },
                   .firstRun = true,
                   .loginBonus = true});
    player.WaitForScene("Title");
    Monkey monkey(player, server, seed);
    monkey.Play(FromEnvironment("MONKEY_ACTIONS", 500));
    for (const auto& [scene, count] : monkey.visits.asKeyValueRange())
        std::cout << scene.toStdString() << ' ' << count << '\n';
}

IN_EVERY_LANGUAGE(MonkeyPlay);

struct StoredValue {
    QString key;
    bool isText;

    void Spoil(int number) const {
        isText ? Preferences::SetString(key, QString("%1_,{[_%1,~\n_").arg(number))
               : Preferences::SetInt(key, number);
    }
};

// Every value that the sources declare, and of the indexed ones the first few; also those that declare
// themselves with their ranges.
QList<StoredValue> StoredValues() {
    const QRegularExpression single(R"re(Preference<(\w+)>\s+\w+\{\s*"([\w.]+)")re");
    const QRegularExpression indexed(R"re(INDEXED_PREFERENCE\(\w+,\s*\w+,\s*"(\w+)",\s*(\w+))re");
    // Keyed by name, so a value found twice is spoiled once, and sorted, so the shares of
    // RubbishInTurn are the same in each run.
    QMap<QString, StoredValue> values;
    for (QDirIterator files(SourcePath("src"), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        file.open(QFile::ReadOnly);
        const QString code = QString::fromUtf8(file.readAll());
        for (const auto& match : single.globalMatch(code))
            values[match.captured(2)] = {match.captured(2), match.captured(1) == "QString"};
        for (const auto& match : indexed.globalMatch(code)) {
            // "stage_" would become "stage_12", and "stage" would become "stage1".
            const QString key = match.captured(1) + (match.captured(1).endsWith('_') ? "12" : "1");
            values[key] = {key, match.captured(2) == "QString"};
        }
    }
    for (const StoredKeys::Declared& declared : StoredKeys::All())
        values[declared.key] = {declared.key, declared.kind != StoredKeys::Kind::Number};
    return values.values();
}

// The parameter is the number that stands in every value.
class AllRubbish : public testing::TestWithParam<int> {};

TEST_P(AllRubbish, TheGameStartsAndAMonkeyFindsNoFault) {
    TestServer server;
    Player player({.prepare = [] {
        for (const StoredValue& value : StoredValues()) value.Spoil(GetParam());
        // Play fails at a negative balance, so the balances alone are raised to 0 where the number
        // is below it.
        for (const auto* balance : {&SaveData::Diamond, &SaveData::Sakin, &SaveData::Densho})
            balance->Set(std::max(GetParam(), 0));
    }});
    player.WaitForScene("Title");
    // The sum is unsigned and wraps, so INT_MAX and the negative numbers make valid seeds as well.
    Monkey(player, server, FromEnvironment("MONKEY_SEED", 1) + static_cast<unsigned>(GetParam()))
        .Play(FromEnvironment("MONKEY_ACTIONS", 400));
}

INSTANTIATE_TEST_SUITE_P(Of, AllRubbish, testing::Values(INT_MIN, -7, 99, INT_MAX));

// The parameter is one of the shares into which the values are dealt.
class RubbishInTurn : public testing::TestWithParam<int> {};
constexpr int kShares = 6;

TEST_P(RubbishInTurn, TheTitleOpensAndAMoveIsPlayed) {
    BoardPlayer player({.scene = "Title"});
    const QList<StoredValue> values = StoredValues();
    // If the patterns stopped matching the sources, the loop would have next to nothing to do and
    // the test would pass without testing.
    ASSERT_GT(values.size(), 100);
    for (int index = GetParam(); index < values.size(); index += kShares) {
        SCOPED_TRACE(values[index].key.toStdString());
        // Clears what the previous round spoiled and played. The spoiling has to come after both
        // this and the setting of BGConf, or it would be wiped out again.
        Preferences::DeleteAll();
        SaveData::BGConf.Set(0);
        values[index].Spoil(12345);
        Language::SetLanguage();
        Language::SetKomaLanguage();
        Scenes::Instance().Load("Title");
        player.Wait(0.7);
        player.Tap("quick");
        player.Tap("quickStart/start");
        player.WaitForScene("NormalGame");
        player.WaitForTurn();
        // The opening pawn move has to suit the side that the player was given: 7776FU is Black's,
        // 3334FU is White's.
        player.Play(player.Board().gameProgram.gameSengo == 0 ? "7776FU" : "3334FU");
    }
}

INSTANTIATE_TEST_SUITE_P(Share, RubbishInTurn, testing::Range(0, kShares));

}  // namespace
