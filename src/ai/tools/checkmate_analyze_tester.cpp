#include "ai/tools/checkmate_analyze_tester.h"

#include <QFile>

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

void CheckmateAnalyzeTester::Test() {
    if (!Busy()) Run(AnalyzeAll());
}

Routine CheckmateAnalyzeTester::AnalyzeAll() {
    SetBusy(true);
    for (const std::string& kifu : kifuStrings) {
        const std::string mates = CheckmateAnalyzer::AnalyzeKifuData(kifu);
        if (!TextSave(mates.empty() ? "None" : mates)) break;
        co_await NextFrame();
    }
    SetBusy(false);
}

bool CheckmateAnalyzeTester::TextSave(const std::string& txt) {
    QFile file(OutputPath());
    if (!file.open(QFile::Append | QFile::Text) || file.write((txt + '\n').c_str()) < 0 || !file.flush()) {
        Log::Error(QString("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    SetCount(Count() + 1);
    if (Count() % kLinesPerReport == 0) Log::Info(QString("count %1").arg(Count()));
    return true;
}

REGISTER_QML_TYPE(CheckmateAnalyzeTester)
#include "moc_checkmate_analyze_tester.cpp"
