#include <QDirIterator>
#include <QRegularExpression>

#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/clock.h"
#include "tests/support/player.h"

namespace {

// How every declared key is damaged at once.
enum class Damage { Below, Above, Lowest, Highest, Unreadable };

constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();

void Spoil(const StoredKeys::Declared& declared, Damage damage, DateTime now) {
    switch (declared.kind) {
        case StoredKeys::Kind::Number: {
            const int low = static_cast<int>(std::max<double>(declared.low, kLowest));
            const int high = static_cast<int>(std::min<double>(declared.high, kHighest));
            switch (damage) {
                case Damage::Below: return Preferences::SetInt(declared.key, low == kLowest ? low : low - 1);
                case Damage::Above:
                    return Preferences::SetInt(declared.key, high == kHighest ? high : high + 1);
                case Damage::Lowest: return Preferences::SetInt(declared.key, kLowest);
                case Damage::Highest: return Preferences::SetInt(declared.key, kHighest);
                case Damage::Unreadable: return Preferences::SetString(declared.key, "many");
            }
            return;
        }
        case StoredKeys::Kind::Time:
            return Preferences::SetString(
                declared.key, damage == Damage::Unreadable ? QString("soon") : now.AddDays(3653).ToString());
        case StoredKeys::Kind::List: return Preferences::SetString(declared.key, "7_x_-3_2.5_");
    }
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
// is shown, "~" and one that has to be shown in time, or ">" and the scene that has to follow; "!" leaves out
// a visit whose first button is not shown.
const QStringList kVisits{
    ">Title settings >Setting back >Title",
    ">Title play >NormalTikyokuSetup start >NormalGame resign resignDialog/yes ~result/title >Title",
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
    Player player({.now = now, .prepare = [&] {
                       for (const StoredKeys::Declared& declared : StoredKeys::All())
                           Spoil(declared, GetParam(), now);
                       SaveData::BGConf.Set(0);
                       SaveData::StageSelectTutorial.Set(1);
                       // Any number but 0 switches the title's review prompt on, which would cover it.
                       ServerSave::TitleRateDialogActive.Set(0);
                       // The lobby's start is then a game against a quick computer, who lets the person move
                       // first.
                       SaveData::SetUpGameMode.Set(0);
                       SaveData::cpuLevelOriginal.Set(1);
                       SaveData::senteTypeOriginal.Set(0);
                       before = Balances();
                   }});
    player.WaitForScene("Title");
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
    const std::array names{"Below", "Above", "Lowest", "Highest", "Unreadable"};
    return names[int(test.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedProfile,
                         testing::Values(Damage::Below, Damage::Above, Damage::Lowest, Damage::Highest,
                                         Damage::Unreadable),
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
