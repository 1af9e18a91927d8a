/*
 * Exercises the preferences store, and the profile, log and text files beside it, on real files in
 * a temporary folder. A test typically writes a file by hand or through the store, opens it again
 * to see what the disk holds, and compares that with what memory gave. The store is reached
 * through static calls, so one is open at a time for the whole process and has to be closed
 * between tests. Recorded log errors are counted as strictly as values, since a fault is to be
 * told once and not at every read or write.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/assets.h"
#include "platform/file_extensions.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/profile.h"
#include "platform/whole_file.h"
#include "tests/support/fixtures.h"

namespace {

class Storage : public testing::Test {
protected:
    // The store outlives the fixture object, so it is closed here, while the temporary folder
    // still exists; the members are destroyed only after this.
    void TearDown() override { Preferences::Close(); }

    QTemporaryDir folder;
    // Built from the folder, which therefore has to be declared first.
    QString path = folder.filePath("preferences.json");
    LogRecorder log;
};

TEST_F(Storage, ValuesSurviveWithTheirTypesInAPrivateFileThatWritesItself) {
    Preferences::Open(path);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", "松\n\"風\"");
    // Nothing here asks for a flush: the file has to appear by itself some time after the changes.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return QFile::exists(path); }));
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    // An exact comparison on purpose: 0.1f has no exact decimal or binary form, yet must come back
    // as the same float.
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "松\n\"風\"");
    // A key held as text gives a reader of whole numbers its default, not a conversion or 0.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
}

TEST_F(Storage, AnUnreadableFileIsSetAsideEachTime) {
    // The first text is cut off inside an object; the second is valid JSON, but its top level is
    // an array where the store needs an object.
    for (const char* rubbish : {"{\"int\": {", "[]"}) {
        Preferences::Close();  // which writes what read of the last
        // Written only once the store is closed, so that no late write of the store replaces the
        // rubbish before it is opened.
        BM::FileExtensions::CreateFile(path)->write(rubbish);
        Preferences::Open(path);
    }
    // The second file set aside takes a name of its own and does not replace the first.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.unreadable*"}).size(), 2);
    EXPECT_EQ(log.errors.size(), 2);
}

// One byte that breaks the file's syntax costs only what it breaks: what stands whole reads, the file is kept
// aside once for a person to look at, and the store is written whole again.
TEST_F(Storage, ABrokenByteCostsOnlyWhatItBreaks) {
    // In turn: a number with a leading zero, a bare NaN, a trailing comma with the end cut off, a
    // section given twice, and a key given twice. All five must give the same values. Two int
    // sections are therefore joined, 40 from the first and 3 from the second, and of a repeated
    // key the last entry counts, 40 and not 7.
    const char* damaged[] = {
        R"({"int": {"DiamondSave": 40, "cpuLevel": 07, "BGConfSave": 3}, "float": {"y": 0.5},
            "string": {"RankingUserNameSave": "松風"}})",
        R"({"int": {"DiamondSave": 40, "BGConfSave": 3}, "float": {"x": NaN, "y": 0.5},
            "string": {"RankingUserNameSave": "松風"}})",
        R"({"int": {"DiamondSave": 40, "BGConfSave": 3,}, "float": {"y": 0.5},
            "string": {"RankingUserNameSave": "松風", "cut)",
        R"({"int": {"DiamondSave": 40}, "float": {"y": 0.5}, "int": {"BGConfSave": 3},
            "string": {"RankingUserNameSave": "松風"}})",
        R"({"int": {"DiamondSave": 7, "BGConfSave": 3, "DiamondSave": 40}, "float": {"y": 0.5},
            "string": {"RankingUserNameSave": "松風"}})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        BM::FileExtensions::CreateFile(path)->write(text);
        Preferences::Open(path);
        EXPECT_EQ(Preferences::GetInt("DiamondSave"), 40);
        EXPECT_EQ(Preferences::GetInt("BGConfSave"), 3);
        // Only the first text has this key, and its 07 is no JSON number; it reads as absent and
        // not as 7.
        EXPECT_EQ(Preferences::GetInt("cpuLevel", -1), -1);
        EXPECT_EQ(Preferences::GetFloat("y"), 0.5f);
        EXPECT_EQ(Preferences::GetString("RankingUserNameSave"), "松風");
        // Taking the path also clears it, which is why the second call below finds nothing.
        const std::optional<QString> aside = Preferences::TakeDamageAtOpening();
        ASSERT_TRUE(aside);
        EXPECT_TRUE(QFile::exists(*aside));
        EXPECT_FALSE(Preferences::TakeDamageAtOpening()) << "it is told once";

        // No value has been set since opening, yet this flush must replace the damaged text, or
        // the next opening would report the damage again.
        ASSERT_TRUE(Preferences::Flush());
        Preferences::Open(path);
        EXPECT_EQ(Preferences::GetInt("DiamondSave"), 40);
        EXPECT_EQ(Preferences::GetString("RankingUserNameSave"), "松風");
        EXPECT_FALSE(Preferences::TakeDamageAtOpening());
    }
    // One copy for each damaged text; opening the mended file adds none.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.unreadable*"}).size(), std::size(damaged));
}

TEST_F(Storage, ACommitThatFailsChangesNothing) {
    Preferences::Open(path);
    Preferences::SetInt("coins", 1);
    // The flush inside answers true, yet the exception after it must still undo the change. A
    // flush within a commit is thus no promise that the value stays.
    const auto spendAndFail = [] {
        Preferences::SetInt("coins", 0);
        EXPECT_TRUE(Preferences::Flush());
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(static_cast<void>(Preferences::Commit(spendAndFail)), std::runtime_error);
    // Opened again so that the 1 comes from the file and not just from memory.
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("coins"), 1);

    // Without its folder the file cannot be written, so the commit fails by its result this time,
    // not by an exception, and memory goes back to 1.
    folder.remove();
    EXPECT_FALSE(Preferences::Commit([] { Preferences::SetInt("coins", 2); }));
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    EXPECT_TRUE(log.Holds("could not be written"));
    // Each failed commit says that it was taken back, not that it waits to be written.
    EXPECT_FALSE(Preferences::Commit([] { Preferences::SetInt("coins", 3); }));
    EXPECT_EQ(log.errors.filter("the change has been taken back").size(), 2)
        << log.errors.join('\n').toStdString();
    EXPECT_TRUE(log.errors.filter("kept to be written again").isEmpty());
}

// A file that cannot be opened gives the same empty bytes as an empty one, so callers can poll it
// without a check of their own.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing file, broken text or an absent section all come out as an empty object, so a wait can
// ask for a key before the file is there.
QJsonObject Ints(const QString& path) {
    return QJsonDocument::fromJson(Contents(path)).object()["int"].toObject();
}

// A commit answers for its own change: what waits for the next flush neither goes with it nor makes it fail,
// one whose values already hold on the file writes nothing, and one that sets a value held only in memory
// writes it.
TEST_F(Storage, ACommitWritesItsOwnChangeAlone) {
    Preferences::Open(path);
    Preferences::SetInt("best", 5);
    ASSERT_TRUE(Preferences::Flush());
    const QByteArray kept = Contents(path);
    Preferences::SetInt("mark", 1);
    Preferences::SetInt("aid", 1);
    {
        // Writes fail for as long as this object lives, so a commit that succeeds in this block
        // shows that it had nothing to write.
        const FullDisk full;
        // The file already holds 5 for this key. The two unflushed keys, mark and aid, must not
        // turn this into a write.
        EXPECT_TRUE(Preferences::Commit([] { Preferences::SetInt("best", 5); }));
        EXPECT_TRUE(Preferences::Commit([] {}));
        EXPECT_FALSE(Preferences::Commit([] { Preferences::SetInt("best", 6); }));
        // The value equals the one in memory, but the file lacks it. Comparing with memory alone
        // would report success for something not stored.
        EXPECT_FALSE(Preferences::Commit([] { Preferences::SetInt("aid", 1); }));
    }
    EXPECT_EQ(Contents(path), kept);
    // The failed 6 has been taken back, while mark, set outside any commit, still waits.
    EXPECT_EQ(Preferences::GetInt("best"), 5);
    EXPECT_EQ(Preferences::GetInt("mark"), 1);

    EXPECT_TRUE(Preferences::Commit([] {
        Preferences::SetInt("best", 6);
        Preferences::SetInt("aid", 1);
    }));
    // Compared as a whole object, so that mark slipping in with the commit would show.
    EXPECT_EQ(Ints(path), QJsonObject({{"best", 6}, {"aid", 1}}));
    // The change left out is not lost: it reaches the file later without a flush being called, and
    // must not bring back an older best.
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return Ints(path).contains("mark"); }));
    EXPECT_EQ(Ints(path)["best"], 6);
}

TEST_F(Storage, AFullDiskKeepsTheStoredFileWholeAndTheChangesUntilThereIsRoom) {
    Preferences::Open(path);
    // Forty entries of at least ten characters each, as in "coins0":1, make the file outgrow the
    // room of 100 given below, so the write fails part of the way.
    for (int key = 0; key < 40; ++key) Preferences::SetInt(QString("coins%1").arg(key), 1);
    ASSERT_TRUE(Preferences::Flush());
    const QByteArray stored = Contents(path);
    {
        // Room for a part of the file, as on a disk that fills during the write.
        const FullDisk full(100);
        Preferences::SetInt("coins0", 2);
        EXPECT_FALSE(Preferences::Flush());
        Preferences::SetString("name", "松風");
        EXPECT_FALSE(Preferences::Flush());
    }
    // The old bytes are intact and no partial file stays behind, so a failed write costs neither
    // the stored data nor the little room left.
    EXPECT_EQ(Contents(path), stored);
    EXPECT_FALSE(QFile::exists(WholeFile::PartOf(path)));
    // Two flushes failed, but the fault is logged once while it lasts.
    EXPECT_EQ(log.errors.filter("could not be written").size(), 1) << log.errors.join('\n').toStdString();
    ASSERT_TRUE(Preferences::WriteFault());
    EXPECT_TRUE(Preferences::WriteFault()->IsFull());
    // A failed flush keeps the new value in memory, unlike a failed commit, which takes it back.
    EXPECT_EQ(Preferences::GetInt("coins0"), 2);

    // The next change writes all of them.
    Preferences::SetInt("coins1", 3);
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return Contents(path) != stored; }));
    // The write that succeeds clears the fault, so it describes the present state and not the
    // past.
    EXPECT_FALSE(Preferences::WriteFault());
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("coins0"), 2);
    EXPECT_EQ(Preferences::GetInt("coins1"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "松風");
    // The 40 coins keys and the name; none was lost or doubled on the way.
    EXPECT_EQ(Preferences::Keys().size(), 41);
}

// As a file damaged by hand holds them: each section with values of every other kind.
TEST_F(Storage, AValueOfTheWrongKindInTheFileReadsAsAbsentAndIsLoggedOnce) {
    // The spelling decides, not the value alone: 3.0 and 5e0 are refused as whole numbers, while
    // the float section takes both 2 and 1.5e3. 2147483648 is one past the largest int, whose
    // lowest counterpart still reads, and 1e39 is beyond the largest float, about 3.4e38.
    BM::FileExtensions::CreateFile(path)->write(R"({
        "int": {"whole": 7, "negative": -3, "lowest": -2147483648,
                "blank": " 5", "text": "28800", "fraction": 7.5, "point": 3.0, "true": true, "null": null,
                "exponent": 5e0, "exponent2": 2.88E4, "past": 2147483648, "list": [1], "object": {}},
        "float": {"half": 1.5, "whole2": 2, "exponent3": 1.5e3,
                  "text2": "1.5", "true2": false, "null2": null, "past2": 1e39, "list2": []},
        "string": {"name": "松風", "empty": "",
                   "number": 5, "fraction3": 0.5, "true3": true, "null3": null, "object3": {"a": 1}}
    })");
    Preferences::Open(path);
    const QStringList wrong{"blank",     "text",  "fraction", "point",     "true",  "null",  "exponent",
                            "exponent2", "past",  "list",     "object",    "text2", "true2", "null2",
                            "past2",     "list2", "number",   "fraction3", "true3", "null3", "object3"};
    for (const QString& key : wrong) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key.toStdString();
        // The default of 9 tells an absent key from one that was turned into 0.
        EXPECT_EQ(Preferences::GetInt(key, 9), 9) << key.toStdString();
    }
    EXPECT_EQ(Preferences::GetInt("whole"), 7);
    EXPECT_EQ(Preferences::GetInt("negative"), -3);
    EXPECT_EQ(Preferences::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("half"), 1.5f);
    EXPECT_EQ(Preferences::GetFloat("whole2"), 2.0f);
    EXPECT_EQ(Preferences::GetFloat("exponent3"), 1500.0f);
    EXPECT_EQ(Preferences::GetString("name"), "松風");
    // An empty text is a value and must not be taken for a missing one.
    EXPECT_TRUE(Preferences::HasKey("empty"));
    // One entry names all the refused keys. The blank before the name and the equals sign after it
    // keep text from being found inside text2.
    ASSERT_EQ(log.errors.size(), 1);
    for (const QString& key : wrong)
        EXPECT_TRUE(log.errors[0].contains(" " + key + " = ")) << key.toStdString();

    // The next write keeps what reads and none of the rest, no 0 in their place.
    Preferences::SetInt("whole", 8);
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Open(path);
    // Three whole numbers, three floats and two texts are left. The refused entries are gone from
    // the file, so opening it adds no further error.
    EXPECT_EQ(Preferences::Keys().size(), 8);
    EXPECT_EQ(log.errors.size(), 1);
}

// A number that no reader holds, written by hand or by another program, costs itself alone.
TEST_F(Storage, ANumberThatDoesNotFitReadsAsAbsentAndTheRestOfTheFileReads) {
    // A 9 and 399 zeros make 400 digits, far past the largest double of about 1.8e308, so the
    // overflow is also tried without an exponent.
    const QString digits = "9" + QString("0").repeated(399);
    BM::FileExtensions::CreateFile(path)->write(QString(R"({
        "int": {"DiamondSave": 300, "cpuLevel": 1e400, "cpuLevel2": -1E+400, "cpuLevel3": %1,
                "cpuLevel4": -%1, "tiny": 1e-400},
        "float": {"OnlineTotleThinkTimeSave": 1.5, "float1": 1e400, "float2": -1e400, "float3": %1,
                  "tiny2": 1e-400},
        "string": {"RankingUserNameSave": "1e400", "text1": 1e400, "text2": -1e400, "text3": %1}
    })")
                                                    .arg(digits)
                                                    .toUtf8());
    Preferences::Open(path);
    // A number out of range is still sound JSON, so the file is not treated as damaged and no copy
    // is put aside.
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.unreadable*"}).isEmpty());
    EXPECT_EQ(Preferences::GetInt("DiamondSave"), 300);
    EXPECT_EQ(Preferences::GetFloat("OnlineTotleThinkTimeSave"), 1.5f);
    // In quotes it is plain text and reads unchanged; only the bare 1e400 in the same section is
    // refused.
    EXPECT_EQ(Preferences::GetString("RankingUserNameSave"), "1e400");
    // Too small is not too large: 1e-400 rounds to 0 as a float and counts as present, or the
    // default of 9 would come back. The same number in the int section is refused.
    EXPECT_EQ(Preferences::GetFloat("tiny2", 9), 0.0f);
    const QStringList overflowing{"cpuLevel", "cpuLevel2", "cpuLevel3", "cpuLevel4", "tiny", "float1",
                                  "float2",   "float3",    "text1",     "text2",     "text3"};
    for (const QString& key : overflowing) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key.toStdString();
        EXPECT_EQ(Preferences::GetInt(key, 9), 9) << key.toStdString();
    }
    ASSERT_EQ(log.errors.size(), 1) << log.errors.join('\n').toStdString();
    for (const QString& key : overflowing)
        EXPECT_TRUE(log.errors[0].contains(" " + key + " = ")) << key.toStdString();
}

// A key read as a whole number and found in another section, as 2.0 in the float section, is said once.
TEST_F(Storage, AValueInTheSectionOfAnotherKindReadsAsAbsentAndIsLoggedOnce) {
    BM::FileExtensions::CreateFile(path)->write(
        R"({"int": {"DiamondSave": 300}, "float": {"cpuLevel": 2.0}, "string": {"senteType": "1"}})");
    Preferences::Open(path);
    // Read twice, because the second refusal of each key has to stay silent.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(Preferences::GetInt("cpuLevel", -1), -1);
        EXPECT_EQ(Preferences::GetInt("senteType", -1), -1);
    }
    EXPECT_EQ(Preferences::GetInt("DiamondSave"), 300);
    // Refusing the key as a whole number leaves its entry alone: it still reads as the float it
    // is.
    EXPECT_EQ(Preferences::GetFloat("cpuLevel"), 2.0f);
    // Four refused reads give two errors, one for each key, in the order of the first reads.
    ASSERT_EQ(log.errors.size(), 2) << log.errors.join('\n').toStdString();
    EXPECT_TRUE(log.errors[0].contains("cpuLevel in the float section")) << log.errors[0].toStdString();
    EXPECT_TRUE(log.errors[1].contains("senteType in the string section")) << log.errors[1].toStdString();
}

// A lone half of a UTF-16 pair is what a text cut inside a character holds, and what a server may send.
TEST_F(Storage, ALoneHalfIsWrittenAndReadAsTheReplacementCharacterAndCostsNothingElse) {
    // 0xD83D is the first half of a pair, and the character after it is no second half.
    const QString lone = QString("名") + QChar(0xD83D) + "前";
    const QString mended = QString("名") + QChar(0xFFFD) + "前";
    Preferences::Open(path);
    Preferences::SetString("RankingUserNameSave", lone);
    Preferences::SetInt("DiamondSave", 120);
    // Mended already in memory, before any write, so the value does not change between this run
    // and the next.
    EXPECT_EQ(Preferences::GetString("RankingUserNameSave"), mended);
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetString("RankingUserNameSave"), mended);
    EXPECT_EQ(Preferences::GetInt("DiamondSave"), 120);

    // As the framework's writer put it out, escaped, and as raw bytes that are no UTF-8.
    BM::FileExtensions::CreateFile(path)->write(
        "{\"int\": {\"DiamondSave\": 120}, \"float\": {},\n"
        " \"string\": {\"a\": \"\\ud83d\", \"b\": \"x\\udc00\\ud83d\\ude00\", \"c\": \"\\\\ud83d\", "
        "\"d\": \"\xed\xa0\xbd!\", \"e\": \"\xff\"}}");
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("DiamondSave"), 120);
    EXPECT_EQ(Preferences::GetString("a"), QString(QChar(0xFFFD)));
    // The first escape is a second half with nothing before it and is replaced; the two after it
    // form a proper pair and become one character.
    EXPECT_EQ(Preferences::GetString("b"), "x" + QString(QChar(0xFFFD)) + QString::fromUtf8("😀"));
    // The doubled backslash stands for a backslash in the text, so what follows is six plain
    // characters and not an escape to mend.
    EXPECT_EQ(Preferences::GetString("c"), "\\ud83d");
    // These three bytes are a lone half put into UTF-8 form. How many replacement characters they
    // turn into is left open; the text only has to be valid and keep what follows.
    EXPECT_TRUE(Preferences::GetString("d").endsWith('!'));
    EXPECT_TRUE(Preferences::GetString("d").isValidUtf16());
    EXPECT_EQ(Preferences::GetString("e"), QString(QChar(0xFFFD)));
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.unreadable*"}).isEmpty());
}

TEST_F(Storage, AKeyInTwoSectionsReadsTheEntryOfItsOwnKindAndDropsTheOtherOnce) {
    BM::FileExtensions::CreateFile(path)->write(R"({
        "int": {"DiamondSave": 300, "RankingUserNameSave": 4},
        "float": {"DiamondSave": 2.5},
        "string": {"DiamondSave": "300", "RankingUserNameSave": "松風", "Unread": "x"}
    })");
    Preferences::Open(path);
    // The kind asked for picks the entry: the int section gives 300, and the 2.5 and the "300"
    // under the same name are dropped.
    EXPECT_EQ(Preferences::GetInt("DiamondSave"), 300);
    EXPECT_EQ(Preferences::GetString("RankingUserNameSave"), "松風");
    EXPECT_EQ(Preferences::GetInt("DiamondSave"), 300);
    // One error for each of the two keys, although DiamondSave was read twice.
    ASSERT_EQ(log.errors.size(), 2) << log.errors.join('\n').toStdString();
    EXPECT_TRUE(log.errors[0].contains("DiamondSave")) << log.errors[0].toStdString();
    EXPECT_TRUE(log.errors[0].contains("that of float and string")) << log.errors[0].toStdString();

    // The next write keeps the entry that read, and a key not yet read as it stood.
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("DiamondSave"), 300);
    // The default shows that the dropped text did not get back into the file; the line below shows
    // the same for the whole number 4.
    EXPECT_EQ(Preferences::GetString("DiamondSave", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("RankingUserNameSave", -1), -1);
    EXPECT_EQ(Preferences::GetString("Unread"), "x");
    // The entries dropped are gone: what reads now is the one kind that is there.
    EXPECT_EQ(log.errors.filter("more than one section").size(), 2);
}

TEST_F(Storage, EachSectionReadsByItselfAndOneThatDoesNotIsKeptAside) {
    // The text is valid JSON, but its int section is a list and not an object, so only that
    // section is lost.
    BM::FileExtensions::CreateFile(path)->write(
        R"({"int": [1, 2], "string": {"RankingUserNameSave": "松風"}})");
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetString("RankingUserNameSave"), "松風");
    // The whole file is copied aside, even though just one section fails to read.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.unreadable*"}).size(), 1);
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors[0].contains("int")) << log.errors[0].toStdString();

    Preferences::SetInt("DiamondSave", 5);
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("DiamondSave"), 5);
    EXPECT_EQ(Preferences::GetString("RankingUserNameSave"), "松風");
    // The write put a proper int section in place of the list, so the second opening has nothing
    // to complain of.
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(Storage, AProcessKilledWhileFlushingLeavesAWholeStore) {
    constexpr int kKeys = 500;
    for (int round = 1; round <= 20; ++round) {
        // The child never leaves its loop and ends only by the kill below, so it cannot run on
        // into the rest of the tests.
        const pid_t writer = fork();
        if (writer == 0) {
            Preferences::Open(path);
            for (int generation = 1;; ++generation) {
                for (int key = 0; key < kKeys; ++key) Preferences::SetInt(QString::number(key), generation);
                (void)Preferences::Flush();  // the reader in the parent checks what each write left
            }
        }
        while (!QFile::exists(path)) usleep(100);
        // From 1.7 ms in the first round to 34 ms in the twentieth, so that the kill falls at
        // different points of the writing. From the second round on the file is already there, and
        // the wait before this ends at once.
        usleep(round * 1700);
        kill(writer, SIGKILL);
        // The writer must be gone before the parent opens the store, so that nothing changes the
        // file while it is checked.
        waitpid(writer, nullptr, 0);
        Preferences::Open(path);
        // Each generation gives all 500 keys the same number. A missing key would mean a cut file,
        // and two different numbers a file mixed from two generations.
        ASSERT_EQ(Preferences::Keys().size(), kKeys);
        for (const QString& key : Preferences::Keys())
            ASSERT_EQ(Preferences::GetInt(key), Preferences::GetInt("0"));
    }
}

TEST_F(Storage, AProfileIsHeldByOneGameAndHasItsOwnSettingsAndFiles) {
    const TestProfile profile(folder.path());
    // The profile above still holds the folder, so a second one on it is refused even within the
    // same process.
    EXPECT_THROW(Profile(folder.path()), std::runtime_error);
    // A name that would lead out to a neighbouring folder is refused and not resolved.
    EXPECT_THROW(Profile::FolderOf("../other"), std::invalid_argument);

    TestProfile::WriteSettings("Example", {{"port", 1}});
    EXPECT_EQ(Assets::Settings("Example")["port"], 1);

    // Written without an ending and read back with .txt, which the writer adds; the notes folder
    // is not made by the test either. A missing file reads as empty text and does not throw.
    BM::FileExtensions::WriteTextFile("notes/save", "松風");
    EXPECT_EQ(BM::FileExtensions::ReadTextFile("notes/save.txt"), "松風");
    EXPECT_EQ(BM::FileExtensions::ReadTextFile("missing"), "");
}

// Two starts on a disk without room keep the log of the last run that had room, and the store is tried
// also where it has no file yet, so that the title can say what it cannot keep.
TEST_F(Storage, AStartWithoutRoomKeepsTheLastLogAndTriesEvenAStoreThatHasNoFile) {
    const QString log = folder.filePath("game.log");
    {
        // Kept to this block because the folder has to be free again before the next profile can
        // take it.
        const TestProfile roomy(folder.path());
        EXPECT_FALSE(Preferences::TakeFaultAtOpening());
        Log::Info("the run that had room");
    }
    // No value was set, so the run with room left no store file. The starts below must find the
    // full disk without one.
    ASSERT_FALSE(QFile::exists(path));
    for (int start = 0; start < 2; ++start) {
        // Declared before the profile and so destroyed after it: the disk is full while the
        // profile closes as well as while it opens.
        const FullDisk full;
        const Profile profile(folder.path());
        const auto fault = Preferences::TakeFaultAtOpening();
        ASSERT_TRUE(fault);
        EXPECT_TRUE(fault->IsFull());
    }
    EXPECT_TRUE(Contents(log).contains("the run that had room")) << Contents(log).toStdString();
    EXPECT_FALSE(QFile::exists(path));

    // With room the log starts anew, the last one kept beside it.
    const Profile profile(folder.path());
    // The fault was that of an earlier start; this opening has room and reports none.
    EXPECT_FALSE(Preferences::TakeFaultAtOpening());
    EXPECT_TRUE(Contents(log + ".old").contains("the run that had room"));
    EXPECT_FALSE(Contents(log).contains("the run that had room"));
}

}  // namespace
