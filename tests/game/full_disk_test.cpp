#include <QJsonDocument>
#include <QJsonObject>

#include "app/l10n/localization.h"
#include "kifu/store/saved_games.h"
#include "persistence/storage/save_data.h"
#include "platform/file_extensions.h"
#include "platform/whole_file.h"
#include "tests/support/board_player.h"

namespace {

QString StorePath() { return Profile::Folder() + "/preferences.json"; }

QByteArray Stored() {
    QFile file(StorePath());
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject StoredSection(const char* section) {
    return QJsonDocument::fromJson(Stored()).object()[section].toObject();
}

// A start that has to rewrite a stored value on a disk that has filled: the file stays as it was, the log
// says so once, and the first change once there is room writes all of it.
TEST(FullDisk, AStartThatCannotWriteKeepsTheStoreWholeAndWritesItOnceThereIsRoom) {
    const LogRecorder log;
    std::optional<FullDisk> full;
    QByteArray stored;
    Player player({.prepare = [&] {
        SaveData::Diamond.Set(170);
        SaveData::UserKifuRecord(1, R"({"kifu":"7776FU","count":1,"string01":"残す"})");
        ASSERT_TRUE(Preferences::Flush());
        // The balance in a second section too, whose first reading drops it and writes the store.
        QByteArray twice = Stored();
        twice.replace("\"string\": {", "\"string\": {\"DiamondSave\": \"9\", ");
        BM::FileExtensions::CreateFile(StorePath())->write(twice);
        Preferences::Open(StorePath());
        stored = Stored();
        full.emplace();
    }});
    player.WaitForScene("Title");
    player.Wait(2);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(Stored(), stored);
    EXPECT_FALSE(QFile::exists(WholeFile::PartOf(StorePath())));
    EXPECT_EQ(log.errors.filter("preferences could not be written").size(), 1)
        << log.errors.join('\n').toStdString();
    ASSERT_TRUE(Preferences::WriteFault());
    EXPECT_TRUE(Preferences::WriteFault()->IsFull());

    full.reset();
    SaveData::Sakin.Set(30);
    ASSERT_TRUE(TestClock::AwaitInRealTime([] { return StoredSection("int")["SakinSave"] == 30; }));
    EXPECT_EQ(StoredSection("int")["DiamondSave"], 170);
    EXPECT_EQ(StoredSection("string")["UserKifuSave1"].toString(), SaveData::UserKifuLoad(1));
    EXPECT_FALSE(StoredSection("string").contains("DiamondSave"));
    EXPECT_FALSE(Preferences::WriteFault());
}

using FullDiskLook = LanguageTest;

// A game saved on a disk that has filled: the screen says that it was not saved and why, nothing stored
// changes, and the same tap saves it once there is room.
TEST_P(FullDiskLook, ASaveThatCannotBeWrittenSaysWhyAndCanBeTriedAgain) {
    Player::Options options = GameAgainst(-1);
    options.locale = GetParam();
    BoardPlayer player(options);
    player.Play("7776FU");
    player.WaitForTurn();
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.Tap("result/save");
    player.Type("saveDialog/title", "満杯");
    ASSERT_TRUE(Preferences::Flush());
    const QByteArray stored = Stored();
    const LogRecorder log;
    {
        const FullDisk full;
        player.Tap("saveDialog/ok");
        player.WaitFor("notWritten", 5);
        EXPECT_EQ(Stored(), stored);
    }
    EXPECT_FALSE(player.Sees("saved"));
    EXPECT_TRUE(player.TextOf("notWritten").contains(Localization::GetText("storage.full")))
        << player.TextOf("notWritten").toStdString();
    EXPECT_EQ(log.errors.filter("preferences could not be written").size(), 1);
    EXPECT_FALSE(SavedGames::KifuLoad(1));
    player.Screenshot("notWritten");

    player.Tap("notWritten/ok");
    player.Tap("saveDialog/ok");
    player.Tap("saved/ok");
    EXPECT_EQ(SavedGames::KifuLoadDirect(1).value().string01, "満杯");
    EXPECT_TRUE(StoredSection("string")["UserKifuSave1"].toString().contains("満杯"));
}

IN_EVERY_LANGUAGE(FullDiskLook);

}  // namespace
