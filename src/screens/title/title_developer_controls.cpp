/*
 * Gives developers a panel on the title that reads and writes the program's shared settings, save
 * data and engine directly. Start() fills the controls from the present values, and the handlers
 * write changes straight back, so nothing is held here. Some handlers reopen the title after they
 * clear a record; others only open another scene or tool.
 */
#include "screens/title/title_developer_controls.h"

#include "ai/engine/kestrel_joseki.h"
#include "ai/engine/m_layer.h"
#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "game/board/cpu_vs_cpu.h"
#include "game/normal/hint_offer.h"
#include "game/review/kansou_game_controller.h"
#include "kifu/codec/packed_kifu.h"
#include "online/controller/online_manager.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/sync/login_timer.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "rewards/avatar/developer_grants.h"
#include "rewards/events/current_event.h"

namespace {

// A finished game of 24 moves for trying out the review scene, six characters to a move: "2726FU"
// goes from 27 to 26. Only its time differs from call to call, as it is taken from the clock.
KifuData SampleGame() {
    constexpr char kMoves[] =
        "2726FU8384FU2625FU8485FU7776FU3334FU8877KA2277UM5958OU7799UM6978KI9989UM"
        "2524FU8586FU2423TO8687TO7887KI8979UM2322TO3122GI5859OU0055KE5756FU5567KE";
    return KifuData(123, PackedKifu::StringToKifu(kMoves), 7, 0, 1, 1968, 102, 0, 0, 3, "",
                    Clock::Now().ToString(), "1_126_3,2_130_3,3_132_1", Kyokumen::TEAI_0_HIRATE);
}

void ReopenTitle() { SceneChanger::SceneChangeStart("Title"); }

}  // namespace

void TitleDeveloperControls::Start() {
    // A failure to fill the opening list is logged and goes no further, so the computer levels and
    // the rating below are still set up.
    try {
        JosekiSet();
    } catch (const std::exception& error) {
        Log::Error(QString("定跡初期化エラー: %1").arg(error.what()));
    }
    CpuSet();
    // Adding 0 leaves a rating within range as it is, writes the text and emits no signal.
    RateChangeButton(0);
}

void TitleDeveloperControls::JosekiSet() {
    josekiDd->SetOptions({KestrelJoseki::JosekiStrings.begin(), KestrelJoseki::JosekiStrings.end()});
    josekiDd->SetValue(KestrelJoseki::JosekiNumber);
}

// Also runs after each mode change, so it sets the options and the selection afresh from the
// shared values.
void TitleDeveloperControls::CpuSet() {
    SetCpuText(CpuVsCpu::CPUvsCPUMode ? "CPUvsCPU\nON" : "CPUvsCPU\nOFF");
    for (const auto& [levels, level] :
         {std::pair(cpuLevelDd1, CpuVsCpu::CPULevel1), std::pair(cpuLevelDd2, CpuVsCpu::CPULevel2)}) {
        levels->SetOptions(ShogiSingleton::PlayerStrings());
        // The dropdown counts from 0 and the levels from -1, so level -1 is entry 0 and level 3 is
        // entry 4. The two change handlers subtract the 1 again, and all three places must agree.
        levels->SetValue(level + 1);
    }
}

void TitleDeveloperControls::JosekiChange() { KestrelJoseki::JosekiChange(josekiDd->Value()); }
void TitleDeveloperControls::CPUlevelChenge1() { CpuVsCpu::CPULevel1 = cpuLevelDd1->Value() - 1; }
void TitleDeveloperControls::CPUlevelChenge2() { CpuVsCpu::CPULevel2 = cpuLevelDd2->Value() - 1; }

void TitleDeveloperControls::CpuModeChange() {
    CpuVsCpu::CPUvsCPUMode = !CpuVsCpu::CPUvsCPUMode;
    CpuSet();
}

// Does nothing outside debug mode, not even the display. The stored rate is brought into range
// before `plus` is added.
void TitleDeveloperControls::RateChangeButton(int plus) {
    if (!SaveData::DebugMode) return;
    SaveData::OnlineRate.Set(std::clamp(SaveData::OnlineRate.Get(), 0, OnlineMaster::MaxRate) + plus);
    // NowRankGet() is not handed the new rate, so the rate is stored before the rank is asked for.
    const OnlineMaster::Rank& rank = MyPageData::NowRankGet();
    SaveData::OnlineRank.Set(rank.index);
    SetRateChangeText(rank.rankString + '\n' + QString::number(SaveData::OnlineRate.Get()));
    if (plus != 0) emit ratingChanged();
}

void TitleDeveloperControls::DiamonDebugButton() { DeveloperGrants::Diamonds(); }
void TitleDeveloperControls::SakinDebugButton() { DeveloperGrants::Coins(); }
void TitleDeveloperControls::DebugAvatarReset() { DeveloperGrants::NoParts(); }
void TitleDeveloperControls::DebugAvatarAllBuy() { DeveloperGrants::AllParts(); }

// Overwrites the stored time with the text of a default DateTime rather than deleting the entry.
void TitleDeveloperControls::DebugLogin() { SaveData::DivineTime.Set(DateTime().ToString()); }
void TitleDeveloperControls::DebugHintVideo() { HintOffer::HintVideoLastUseTime.Set(""); }

void TitleDeveloperControls::DebugDailySaveReset() {
    // Empties only the record of the current day by LoginTimer's clock. The key has no leading
    // zeros, so 5 March ends in "_3_5".
    SaveData::DailyTsumeRecord(LoginTimer::NowDateTime().ToString("yyyy_M_d"), "");
    (void)Preferences::Flush();  // a developer's tool: the log says when it is not written
    ReopenTitle();
}

void TitleDeveloperControls::DebugEventReset() {
    // Has to come first, since the lines below dereference NowUserEventMaster for the event's id.
    if (!CurrentEvent::UserEventNow()) return Log::Info("開催中のイベントがない");
    SaveData::NewEventGetRecord(CurrentEvent::NowUserEventMaster->event_id, "");
    SaveData::NewEventSlotRecord(CurrentEvent::NowUserEventMaster->event_id, "");
    ReopenTitle();
}

void TitleDeveloperControls::DebugTips() { OnlineManager::Instance->loadingObject->SetActive(true); }

void TitleDeveloperControls::DebugShogiEngineDelete() {
    MLayer::Instance().KR_DeleteEngine();
    Log::Info("ShogiEngine破棄");
}

void TitleDeveloperControls::DebugMediationButton() { MobileAdsSdk::Instance().OpenMediationDebugger(); }
// Opens the review scene on the sample game, so no game has to be played first.
void TitleDeveloperControls::Debug_Kansousen() { KansouGameController::Open(SampleGame(), {}); }
void TitleDeveloperControls::TumeshogiSetUp() { SceneChanger::SceneChangeStart("TumeshogiSetUp"); }
void TitleDeveloperControls::KifuPlaySetUpDevelopMode() {
    SceneChanger::SceneChangeStart("KifuPlaySetUpDevelopMode");
}

// Nothing in this class switches debug mode on again, and from here on RateChangeButton() returns
// at once.
void TitleDeveloperControls::DebugChangeDebug() {
    SaveData::DebugMode = false;
    ReopenTitle();
}

REGISTER_QML_TYPE(TitleDeveloperControls)
#include "moc_title_developer_controls.cpp"
