#include "platform/log.h"

#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "tests/support/fixtures.h"

namespace {

QStringList LinesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// A file of the log for the test's life.
struct LogFile : testing::Test {
    LogFile() { Log::SetFile(path); }
    ~LogFile() override { Log::SetFile(""); }

    QTemporaryDir folder;
    QString path = folder.filePath("game.log");
    LogRecorder heard;
};

TEST_F(LogFile, AHugeTextIsCutWithItsSizeAndKeepsTheLinesBeforeIt) {
    Log::Info("before");
    Log::Error(QString(50'000'000, 'r'));
    Log::Info("after");
    const QStringList lines = LinesOf(path);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("before"));
    EXPECT_TRUE(lines[1].endsWith(QString(100, 'r') + "… (50000000 characters in all)"));
    EXPECT_TRUE(lines[2].endsWith("after"));
    EXPECT_FALSE(QFile::exists(path + ".old"));
    for (const QString& line : lines + heard.lines) EXPECT_LE(line.size(), Log::kLongestText + 60);
}

// A text from outside, as a room id with a NUL, leaves the file a text file that a search reads line by line.
TEST_F(LogFile, ControlCharactersAreWrittenEscapedAndLineBreaksStay) {
    Log::Error(QString("room ") + QChar(0) + "7\x1b[2J\r\x7f\tend\nnext");
    const QByteArray bytes = [&] {
        QFile file(path);
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(bytes.endsWith("room \\x007\\x1b[2J\\x0d\\x7f\tend\nnext\n")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains('\0'));
    // What the game's own listeners hear is the text as it was.
    EXPECT_TRUE(heard.errors.last().startsWith(QString("room ") + QChar(0)));
}

TEST_F(LogFile, AFullFileStartsAnewAndTheOldOneKeepsWhatCameBefore) {
    const QString line(Log::kLongestText, 'l');
    const qint64 lines = Log::kLongestFile / Log::kLongestText + 2;
    Log::Info("first");
    for (qint64 count = 0; count < lines; ++count) Log::Info(line);
    Log::Info("last");
    const QStringList old = LinesOf(path + ".old"), current = LinesOf(path);
    EXPECT_TRUE(old.first().endsWith("first"));
    EXPECT_LE(QFileInfo(path + ".old").size(), Log::kLongestFile);
    EXPECT_TRUE(current.last().endsWith("last"));
    EXPECT_EQ(old.size() + current.size(), lines + 2);
}

// What a descriptor wrote while this lives, through a pipe, which no limit of file sizes touches.
class Captured {
public:
    explicit Captured(int fd) : fd(fd), kept(::dup(fd)) {
        EXPECT_EQ(::pipe(ends), 0);
        std::fflush(nullptr);
        ::dup2(ends[1], fd);
    }
    ~Captured() { Text(); }
    QString Text() {
        if (kept < 0) return said;
        std::fflush(nullptr);
        ::dup2(std::exchange(kept, -1), fd);
        ::close(ends[1]);
        char buffer[4096];
        for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            said += QString::fromUtf8(buffer, got);
        ::close(ends[0]);
        return said;
    }

private:
    int fd, kept, ends[2]{-1, -1};
    QString said;
};

// On a disk that fills in the middle of a line, the line is not there at all: the file never ends inside a
// character, the terminal gives the system's reason, and once there is room a note counts what is missing.
TEST_F(LogFile, ALineThatDoesNotFitIsLeftOutWholeAndTheReasonIsTheSystems) {
    Log::Info("before");
    const qint64 held = QFileInfo(path).size();
    Captured terminal(STDERR_FILENO);
    {
        const FullDisk full(held + 20);
        Log::Info("満杯の端末に書けなかった行");
        Log::Info("another");
    }
    const QString said = terminal.Text();
    EXPECT_EQ(QFileInfo(path).size(), held);
    EXPECT_TRUE(said.contains(": " + QString::fromLocal8Bit(std::strerror(EFBIG)))) << said.toStdString();
    EXPECT_EQ(said.count("the log cannot be written"), 1) << said.toStdString();
    Log::Info("after");
    const QStringList lines = LinesOf(path);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].endsWith("2 lines of the log could not be written here")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith("after"));
}

TEST(Log, CutKeepsACharacterOfTwoUnitsWhole) {
    const QString text = QString(9, 'a') + QString::fromUcs4(U"𠮷") + "b";
    EXPECT_EQ(Log::Cut(text, 10), QString(9, 'a') + "… (12 characters in all)");
    EXPECT_EQ(Log::Cut(text, 11), QString(9, 'a') + QString::fromUcs4(U"𠮷") + "… (12 characters in all)");
    EXPECT_EQ(Log::Cut(text, 12), text);
}

}  // namespace
