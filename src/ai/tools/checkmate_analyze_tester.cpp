/*
 * Runs the analyzer over the book's games and appends one line a game to a file. Start clears the
 * file and loads the games; Test starts AnalyzeAll, which gives up the frame after each line. When
 * TextSave fails it leaves the reason in `fault`, and TakeBackTheRun restores the file's size and
 * the count noted at the start of the run.
 */
#include "ai/tools/checkmate_analyze_tester.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "ai/neighbor_holder.h"
#include "ai/tools/checkmate_analyzer.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "rules/plain_text.h"

namespace {

constexpr int kLinesPerReport = 10;

}  // namespace

QString CheckmateAnalyzeTester::OutputFolder() { return Profile::DataFolder() + "/_DebugObject"; }

void CheckmateAnalyzeTester::Start() {
    QFile::remove(OutputPath());
    for (std::string_view line : SplitLines(NeighborHolder::Instance().bookFile))
        kifuStrings.emplace_back(line);
    SetTotal(kifuStrings.size());
}

// A run spans many frames, so a call during one is ignored: a second run would mix its lines with
// those that the first may have to take back.
void CheckmateAnalyzeTester::Test() {
    if (!Busy()) Run(AnalyzeAll());
}

Routine CheckmateAnalyzeTester::AnalyzeAll() {
    SetBusy(true);
    SetStopped(false);
    const qint64 sizeBefore = QFileInfo(OutputPath()).size();
    const int countBefore = Count();
    for (const std::string& kifu : kifuStrings) {
        const std::string mates = CheckmateAnalyzer::AnalyzeKifuData(kifu);
        // A game without a mate still gets its line, which keeps lines and games in step.
        if (!TextSave(mates.empty() ? "None" : mates)) {
            TakeBackTheRun(sizeBefore, countBefore, *fault);
            break;
        }
        co_await NextFrame();
    }
    SetBusy(false);
}

void CheckmateAnalyzeTester::TakeBackTheRun(qint64 sizeBefore, int countBefore, const WholeFile::Fault& why) {
    // Cutting a file needs no room.
    const bool cut = QFile::resize(OutputPath(), sizeBefore);
    // The count must be read before it is reset: a run that begins at 40 and fails at 52 reports
    // 12 lines and goes back to 40.
    Log::Error(QString("The run stopped after %1 lines: %2; %3")
                   .arg(Count() - countBefore)
                   .arg(why.reason,
                        cut ? QString("its lines were taken back, and %1 holds whole runs").arg(OutputPath())
                            : QString("its lines could not be taken back from %1").arg(OutputPath())));
    SetCount(countBefore);
    SetStorageFull(why.IsFull());
    SetStopReason(why.reason);
    // Set last, when the reasons that go with it are in place.
    SetStopped(true);
}

bool CheckmateAnalyzeTester::TextSave(const std::string& txt) {
    QFile file(OutputPath());
    // QFile buffers what it is given, so a full disk may show up only at the flush.
    const bool written =
        file.open(QFile::Append | QFile::Text) && file.write((txt + '\n').c_str()) >= 0 && file.flush();
    if (!written) {
        // A write that failed leaves the system's reason behind.
        const int code = errno != 0 ? errno : EIO;
        fault = WholeFile::Fault{code, QString::fromLocal8Bit(std::strerror(code))};
        Log::Error(QString("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    SetCount(Count() + 1);
    if (Count() % kLinesPerReport == 0) Log::Info(QString("count %1").arg(Count()));
    return true;
}

REGISTER_QML_TYPE(CheckmateAnalyzeTester)
#include "moc_checkmate_analyze_tester.cpp"
