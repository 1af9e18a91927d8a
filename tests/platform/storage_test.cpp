#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>

#include "platform/assets.h"
#include "platform/file_extensions.h"
#include "platform/preferences.h"
#include "tests/support/fixtures.h"

namespace {

class Storage : public testing::Test {
protected:
    void TearDown() override { Preferences::Close(); }

    QTemporaryDir folder;
    QString path = folder.filePath("preferences.json");
    LogRecorder log;
};

TEST_F(Storage, ValuesSurviveWithTheirTypesInAPrivateFileThatWritesItself) {
    Preferences::Open(path);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", "松\n\"風\"");
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return QFile::exists(path); }));
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "松\n\"風\"");
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
}

TEST_F(Storage, AnUnreadableFileIsSetAsideEachTime) {
    for (const char* rubbish : {"{\"int\": {", "[]"}) {
        BM::FileExtensions::CreateFile(path)->write(rubbish);
        Preferences::Open(path);
    }
    EXPECT_EQ(QDir(folder.path()).entryList({"*.unreadable*"}).size(), 2);
    EXPECT_EQ(log.errors.size(), 2);
}

TEST_F(Storage, ACommitThatFailsChangesNothing) {
    Preferences::Open(path);
    Preferences::SetInt("coins", 1);
    const auto spendAndFail = [] {
        Preferences::SetInt("coins", 0);
        Preferences::Flush();
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(Preferences::Commit(spendAndFail), std::runtime_error);
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("coins"), 1);

    folder.remove();
    EXPECT_FALSE(Preferences::Commit([] { Preferences::SetInt("coins", 2); }));
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    EXPECT_TRUE(log.Holds("could not be written"));
}

TEST_F(Storage, AProcessKilledWhileFlushingLeavesAWholeStore) {
    constexpr int kKeys = 500;
    for (int round = 1; round <= 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            Preferences::Open(path);
            for (int generation = 1;; ++generation) {
                for (int key = 0; key < kKeys; ++key) Preferences::SetInt(QString::number(key), generation);
                Preferences::Flush();
            }
        }
        while (!QFile::exists(path)) usleep(100);
        usleep(round * 1700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        Preferences::Open(path);
        ASSERT_EQ(Preferences::Keys().size(), kKeys);
        for (const QString& key : Preferences::Keys())
            ASSERT_EQ(Preferences::GetInt(key), Preferences::GetInt("0"));
    }
}

TEST_F(Storage, AProfileIsHeldByOneGameAndHasItsOwnSettingsAndFiles) {
    const TestProfile profile(folder.path());
    EXPECT_THROW(Profile(folder.path()), std::runtime_error);
    EXPECT_THROW(Profile::FolderOf("../other"), std::invalid_argument);

    TestProfile::WriteSettings("Example", {{"port", 1}});
    EXPECT_EQ(Assets::Settings("Example")["port"], 1);

    BM::FileExtensions::WriteTextFile("notes/save", "松風");
    EXPECT_EQ(BM::FileExtensions::ReadTextFile("notes/save.txt"), "松風");
    EXPECT_EQ(BM::FileExtensions::ReadTextFile("missing"), "");
}

}  // namespace
