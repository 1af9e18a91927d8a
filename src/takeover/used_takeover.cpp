#include "takeover/used_takeover.h"

#include <QDir>

#include "app/l10n/language.h"
#include "app/shell/scene_loader.h"
#include "app/shell/shogi_singleton.h"
#include "app/shell/sound_manager.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/run_long.h"

using BM::TakeoverCustom;

namespace {

// A link is deleted like a file and never followed.
void DeleteFilesIn(const QString& folder) {
    constexpr auto kEverything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kEverything)) {
        if (entry.isDir() && !entry.isSymLink()) {
            DeleteFilesIn(entry.filePath());
        } else if (!QFile::remove(entry.filePath())) {
            Log::Error("Cannot delete " + entry.filePath());
        }
    }
}

// Brings what the run holds in memory into line with a store that has been replaced.
void FollowStore() {
    SaveData::LoadRoomdIdSave();
    SaveData::UserNameSub = SaveData::UserName.Get();
    Language::SetLanguage();
    Language::SetKomaLanguage();
    ShogiSingleton::SleepSetting(GameSetting::notSleep.Get());
    if (const auto sound = SoundManager::instance) {
        sound->SettingChengeBGM(GameSetting::soundBGM.Get());
        sound->SettingChengeSE(GameSetting::soundKoma.Get());
    }
}

// The run's client, which asks about the stored uid when it is first wanted; each run has one of its own.
std::optional<TakeoverCustom> runsClient;
const bool kClientStartsWithTheRun = RunLong::Also([] { runsClient.reset(); });

}  // namespace

const TakeoverCustom& UsedTakeover::Instance() {
    if (!runsClient) runsClient.emplace(NoUid, UidExists, UidMismatch);
    return *runsClient;
}

bool UsedTakeover::Restore(const BM::TakeoverCustomDto& backup, const BM::UserSaveData& snapshot) {
    if (snapshot.NamesNoUser()) {
        Log::Error("The backup names no user, and is not restored: the device keeps its own");
        return false;
    }
    const bool stored = Preferences::Commit([&] {
        const QString formerId = SaveData::GenerateId.Get();
        // What a damaged backup does not say, the device keeps.
        BM::UserSaveData own;
        own.Save();
        // What the server has not taken yet stays to be sent: the reports of spends and daily runs, each
        // under the user it is of, and the presents claimed before their credit was stored.
        std::vector<std::pair<const Preference<QString>*, QString>> unsent;
        for (const auto* kept :
             {&SaveData::DiamondUseUnsent, &SaveData::DailyTsumeUnsent, &SaveData::PresentClaimNote})
            if (kept->Exists()) unsent.emplace_back(kept, kept->Get());
        Preferences::DeleteAll();
        for (const auto& [kept, text] : unsent) kept->Set(text);
        TakeoverCustom::Uid.Set(backup.uid);
        TakeoverCustom::Name.Set(backup.name);
        SaveData::OldSaveDataGenerateId.Set(formerId);
        snapshot.Load(own);
        Log::Info("Storing the restored data");
    });
    if (stored) UsedUserSaveData::Instance().userSaveData = snapshot;
    FollowStore();
    return stored;
}

void UsedTakeover::DeleteAll() {
    Preferences::DeleteAll();
    if (const QString folder = Profile::DataFolder(); !QFileInfo(folder).isSymLink()) DeleteFilesIn(folder);
    (void)Preferences::Flush();  // a lost reset keeps the lapsed uid, and the next start resets again
    FollowStore();
    SceneChange::FadeInOut("Title");
}

void UsedTakeover::NoUid() {
    State = UidState::NoUid;
    Log::Info("NoUid");
}

void UsedTakeover::UidExists(const BM::TakeoverCustomJson& /*json*/) {
    State = UidState::UidExists;
    Log::Info("UidExists");
}

void UsedTakeover::UidMismatch(const BM::TakeoverCustomJson& /*json*/) {
    State = UidState::UidMismatch;
    DeleteAll();
    Log::Info("UidMismatch");
}

void ChackUidReturn::CheckUID() {
    const auto settleMismatch = [] {
        if (UsedTakeover::State != UsedTakeover::UidState::UidMismatch) return false;
        UsedTakeover::State = UsedTakeover::UidState::None;
        return true;
    };
    if (!TakeoverCustom::Uid.Get().isEmpty()) {
        UsedTakeover::Instance().LoadData([=](const BM::TakeoverCustomJson&) { settleMismatch(); });
    } else if (settleMismatch()) {
        // Once more, for what the screen that was open during the reset has written since.
        UsedTakeover::DeleteAll();
    }
}

void ChackUidReturn::SendData() {
    if (TakeoverCustom::Uid.Get().isEmpty()) return;
    const QString snapshot = UsedUserSaveData::Instance().CurrentText();
    if (!TakeoverCustom::Name.Get().isEmpty()) UsedTakeover::Instance().UpdateData(snapshot);
}

void ChackUidReturn::Start() {
    CheckUID();
    SendData();
}

REGISTER_QML_TYPE(ChackUidReturn)
#include "moc_used_takeover.cpp"
