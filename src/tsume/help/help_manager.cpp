/*
 * Runs the help's two views, the pieces and the rules, which share one heading and body. A change
 * of piece, page or mode ends in ShowText, which picks the text by mode; the chosen piece and page
 * are kept apart, so both survive a switch.
 */
#include "tsume/help/help_manager.h"

#include "app/l10n/localization.h"

namespace {
// Between the title and the body of a text.
constexpr const char* kEmptyLine = "\n\n";
}  // namespace

void HelpManager::Start() {
    // The selection starts as EMPTY, so this passes the check for an unchanged piece and fills the
    // board.
    HelpSelectTap(FU);
    RuleSet();
}

void HelpManager::HelpSelectTap(int komaInf) {
    if (komaInf == NowSelectKomaInf()) return;
    SetNowSelectKomaInf(komaInf);
    helpGameController->SelectKoma(KOMAINF(komaInf));
    ShowText();
}

void HelpManager::HelpModeChangeButton() {
    SetHelpMode(!HelpMode());
    ShowText();
}

void HelpManager::RuleCountChange(int move) {
    const int pages = rulePagePictureList.size();
    rulePage += move;
    // With 5 pages, a step back from 0 gives 4 and a step on from 4 gives 0.
    rulePage = rulePage < 0 ? pages - 1 : rulePage >= pages ? 0 : rulePage;
    RuleSet();
}

void HelpManager::RuleSet() {
    for (int page = 0; SceneObject * picture : rulePagePictureList) picture->SetActive(page++ == rulePage);
    SetPageText(QString("%1/%2").arg(rulePage + 1).arg(rulePagePictureList.size()));
    ShowText();
}

void HelpManager::ShowText() {
    const QString text = Localization::GetText(HelpMode() ? QString("help.rule%1").arg(rulePage + 1)
                                                          : QString("help.piece%1").arg(NowSelectKomaInf()));
    SetHeading(text.section(kEmptyLine, 0, 0));
    // Takes everything after the first empty line, so a body may have empty lines of its own.
    SetBody(text.section(kEmptyLine, 1));
}

REGISTER_QML_TYPE(HelpManager)
#include "moc_help_manager.cpp"
