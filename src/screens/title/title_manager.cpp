/*
 * Prepares the title when it opens and then answers its buttons. Waking hides a leftover loading
 * overlay; starting registers the back key, fills in the standing and emits opened() last, so that
 * a slot called directly finds the title ready. Step polls a static login flag and announces the
 * login to the title's followers. The buttons hand over to another scene, and where that scene
 * needs a choice made here, the static that carries it is set before the change starts.
 */
#include "screens/title/title_manager.h"

#include <QDir>
#include <QRandomGenerator>

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "app/settings/basic_setting_manager.h"
#include "app/settings/setting_manager.h"
#include "app/shell/escape_manager.h"
#include "app/shell/kept.h"
#include "app/shell/main_manager.h"
#include "app/shell/scene_changer.h"
#include "app/shell/update_contents_dialog.h"
#include "app/ui/dialog_open_close.h"
#include "game/setup/online_taikyoku_set_up_manager.h"
#include "online/review/online_review_entry.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/sync/login_timer.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/string_extensions.h"
#include "records/browser/record_browser.h"
#include "rules/kyokumen.h"
#include "screens/title/tag_like_coins.h"
#include "screens/title/tips_manager.h"

namespace {
// Given to the scene change for Help alone; the other changes here pass no fade and use the
// default.
constexpr float kHelpFade = 0.4f;
}

// Draws every character on its own from 36 digits and capitals with the system's random source, so
// a character can repeat. A length of zero or less gives an empty string.
QString TitleManager::GeneratePassword(int length) {
    constexpr QStringView kCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString password("");
    while (password.size() < length)
        password += kCharacters[QRandomGenerator::system()->bounded(kCharacters.size())];
    return password;
}

void TitleManager::Awake() {
    // Without a MainManager there is no overlay or console to set, so this part is skipped. An
    // overlay that is still active is logged as an error and then hidden all the same.
    if (const auto main = MainManager::Instance) {
        if (main->loadingObject->IsActive()) Log::Error("loadingObjectオフ");
        MainManager::ShowLoading(false);
        if (main->debugLogConsole) main->debugLogConsole->SetActive(SaveData::DebugMode);
    }
    if (basicSettingManager) basicSettingManager->Initialize();
}

void TitleManager::Start() {
    EscapeManager::Add(this, [this] { AnswerBackKey(); });
    ShowStanding();
    TipsManager::Fetch();
    ShowRankingButton();
    tagLikeCoins->Check();
    // This setting and the flag below are static and outlast a screen, so what an earlier screen
    // left in them would otherwise carry over.
    Kyokumen::SetTeaiStatus(false, Kyokumen::TEAI_0_HIRATE);
    OnlineReviewEntry::TagReturnTitle = false;
    // A device that could not keep the store when the game opened is told so once, with what it will not
    // keep; room cures a full disk, and not a storage that refuses to be written.
    if (const auto fault = Preferences::TakeFaultAtOpening())
        Kept::SayNotStored(fault->IsRefused() ? "storage.atStartRefused" : "storage.atStart");
    // A store that was damaged read what stood whole of it: the player is told once, and where the rest is.
    if (const auto aside = Preferences::TakeDamageAtOpening())
        Kept::Say(Localization::GetText("storage.damaged").arg(QDir::toNativeSeparators(*aside)));
    emit opened();
}

void TitleManager::Step(float /*frameTime*/) {
    // The exchange reads and clears the flag together, so one login is announced once although
    // this runs in every frame. The ranking button is judged again because its setting may differ
    // from what Start() read.
    if (!std::exchange(LoginTimer::OnlineTimerLoginFlg, false)) return;
    ShowRankingButton();
    emit loginAnnounced();
    updateContentsDialog->Initialize();
}

// The exit dialog is tested first: while it is open the key closes it, whatever the tutorial does.
// Otherwise the key opens it, unless the tutorial is active.
void TitleManager::AnswerBackKey() {
    if (gameEscapeDialog->IsActive()) return gameEscapeDialog->SetActive(false);
    if (!tutorialDialog->IsActive()) gameEscapeDialog->Open();
}

void TitleManager::ShowRankingButton() {
    rankingButton->SetActive(SaveData::DebugMode || ServerSave::RankingUseSetting.Get() == 1);
}

void TitleManager::ShowStanding() {
    // The rank as the player's page shows it and the uploads send it.
    const OnlineMaster::Rank& rank = MyPageData::RankAt(SaveData::OnlineRank.Get());
    // The translated text is the pattern: the rank's name goes in first and the rate second, so a
    // translation must keep that meaning.
    SetStanding(StringExtensions::Format(Localization::GetText("title.rating"),
                                         rank.Name(Language::NowLanguage), SaveData::OnlineRate.Get()));
}

// Leaves TitleGameModeType as it is, which is why the practice variant below sets it before coming
// here.
void TitleManager::NormalTaikyoku() { SceneChanger::SceneChangeStart("NormalTikyokuSetup"); }

void TitleManager::PracticeNormalTaikyoku() {
    OnlineTaikyokuSetUpManager::TitleGameModeType = OnlineTaikyokuSetUpManager::ComputerTab;
    NormalTaikyoku();
}
void TitleManager::Setting() { SceneChanger::SceneChangeStart("Setting"); }

void TitleManager::MoveBeginnerSettingScene() {
    SettingManager::BeginnerInitializeFlg = true;
    Setting();
}

void TitleManager::Record() { SceneChanger::SceneChangeStart("Record"); }

void TitleManager::KifuPlay() {
    // Collecting ends the press without a scene change, so the player stays on the title and has
    // to press again to reach the records.
    if (tagLikeCoins->AreWaiting()) return tagLikeCoins->OnlineTagLikeGet();
    RecordBrowser::StartAtOwnRecords();
    SceneChanger::SceneChangeStart("KifuplaySetUp");
}

void TitleManager::Help() { SceneChanger::SceneChangeStart("Help", kHelpFade); }
void TitleManager::JosekiLearnSetUpButton() { SceneChanger::SceneChangeStart("JosekiLearnSetUp"); }
void TitleManager::MyPageButton() { SceneChanger::SceneChangeStart("MyPage"); }
void TitleManager::AvatarShopButton() { SceneChanger::SceneChangeStart("AvatarShop"); }
void TitleManager::OnlineRankingButton() { SceneChanger::SceneChangeStart("OnlineRanking"); }
void TitleManager::GameEscalpe() { Application::Instance().Quit(); }

REGISTER_QML_TYPE(TitleManager)
#include "moc_title_manager.cpp"
