/*
 * Runs the dress-up screen: it holds the outfit on show, stores changes and keeps the catalogue of
 * parts up to date. Choosing a part goes through AvatarSet, which stores the outfit first where it
 * is to be kept, and then through AvatarChange, which redraws the figure and refreshes the
 * catalogue. After a failed save or a change of sex the screen goes back to the stored outfit. The
 * shop and the fitting room alter this through the virtual methods.
 */
#include "rewards/avatar/avatar_manager.h"

#include "app/shell/kept.h"
#include "app/shell/scene_changer.h"
#include "app/shell/sound_manager.h"
#include "persistence/storage/save_data.h"
#include "platform/log.h"
#include "rewards/avatar/developer_grants.h"
#include "rewards/avatar/wardrobe.h"

namespace {

// By AvatarCategory.
constexpr std::array<int, kAvatarCategoryCount> kTabOf{0, 0, 1, 2, 3, 4, 4, 5, 5, 5};

// An index that is no tab's shows everything.
bool TabShows(int tab, AvatarCategory category) {
    // Works because the table rises from its first entry to its last. Tabs run from 0 to 5, so -1
    // or 6 shows everything, while tab 4 shows the categories 5 and 6.
    return tab < kTabOf.front() || tab > kTabOf.back() || tab == kTabOf[static_cast<int>(category)];
}

}  // namespace

AvatarData AvatarManager::AvatarLoad(const QString& adString, int sexType) {
    // Only logs. An empty string is an ordinary case and passes silently; Read supplies the
    // default for either.
    if (!AvatarData::Parse(adString) && !adString.isEmpty()) Log::Info("エラー");
    return AvatarData::Read(adString, sexType);
}

AvatarData AvatarManager::OwnAvatar() {
    return AvatarLoad(SaveData::OnlineIcon.Get(), SaveData::OnlineIconSexType.Get());
}

bool AvatarManager::AvatarDataSave(const AvatarData& ad) {
    return Kept::Commit([&] { SaveData::OnlineIcon.Set(ad.ToString()); }, "kept.outfit");
}

void AvatarManager::AvatarSaveButton() {
    if (!AvatarDataSave(nowAvatarData)) ShowStoredAvatar();
}

void AvatarManager::ChoosePart(const AvatarMaster& am) { AvatarSet(am, Wearing::Kept); }

void AvatarManager::AvatarSexTypeChangeButton(int sex) {
    if (sex == SaveData::OnlineIconSexType.Get()) return;
    // What shows then is what is stored, whatever the store answered.
    (void)Kept::Commit([&] { SaveData::OnlineIconSexType.Set(sex); }, "kept.outfit");
    // Takes the sex from the store again, so after a failed save the old sex and its outfit stay
    // on show.
    ShowStoredAvatar();
}

void AvatarManager::CatalogTabChangeButton(int index) {
    SetNowCatalogCategoryTabIndex(index);
    AvatarCatalogRefresh();
}

void AvatarManager::AvatarRandomChangeButton() {
    const AvatarData outfit = AvatarData::Random();
    // Stored before it is shown, so a failed save leaves the current outfit in place.
    if (AvatarDataSave(outfit)) AvatarChange(outfit);
}

void AvatarManager::BackButton() { SceneChanger::SceneChangeStart("MyPage"); }
void AvatarManager::ShopButton() { SceneChanger::SceneChangeStart("AvatarShop"); }
void AvatarManager::AvatarChangeSceneButton() { SceneChanger::SceneChangeStart("AvatarChange"); }

void AvatarManager::DebugDiamonds() { DeveloperGrants::Diamonds(); }

void AvatarManager::DebugAllParts() {
    DeveloperGrants::AllParts();
    OnWardrobeChanged();
}

void AvatarManager::DebugNoParts() {
    DeveloperGrants::NoParts();
    ShowStoredAvatar();
    OnWardrobeChanged();
}

void AvatarManager::Awake() {
    ShowStoredAvatar();
    debugObject->SetActive(SaveData::DebugMode);
}

bool AvatarManager::Offers(const AvatarMaster& am) const {
    return SuitsSex(am) && (am.price == AvatarMaster::kFree || Wardrobe::Owns(am));
}

bool AvatarManager::SuitsSex(const AvatarMaster& am) const {
    return am.sex == AvatarMaster::kBothSexes || am.sex == SexType();
}

bool AvatarManager::AvatarSet(const AvatarMaster& am, Wearing wearing) {
    // A part already worn causes no store, no sound and no refresh.
    if (nowAvatarData.Wears(am)) return false;
    // Changed as a copy, so nowAvatarData is untouched when the store fails.
    AvatarData outfit = nowAvatarData;
    outfit.PutOn(am);
    if (wearing == Wearing::Kept && !AvatarDataSave(outfit)) return false;
    AvatarChange(outfit);
    SoundManager::PlaySE(SoundName::SE_Avatar_Change);
    return true;
}

void AvatarManager::AvatarChange(const AvatarData& ad) {
    // Must be set before the refresh, since the cells ask NowAvatarData whether their part is
    // worn.
    nowAvatarData = ad;
    avatarItem->Initialize(ad);
    AvatarCatalogRefresh();
}

void AvatarManager::ShowStoredAvatar() {
    // Any stored value other than male counts as female. It is set before AvatarChange because
    // SuitsSex filters the catalogue by it.
    SetSexType(SaveData::OnlineIconSexType.Get() == AvatarMaster::kMale ? AvatarMaster::kMale
                                                                        : AvatarMaster::kFemale);
    AvatarChange(OwnAvatar());
}

void AvatarManager::AvatarCatalogRefresh() {
    QStringList ids;
    for (const AvatarMaster& part : AvatarTable::AvatarMasterList()) {
        if (TabShows(NowCatalogCategoryTabIndex(), part.category) && Offers(part))
            ids << QString::number(part.id);
    }
    // Where parts have only left the list, as after a purchase, the grid keeps its place.
    const QStringList before = catalog.stringList();
    // True only when each new id was listed before. An empty result takes the other branch and
    // simply clears the list.
    if (!ids.isEmpty() && std::ranges::all_of(ids, [&](const QString& id) { return before.contains(id); })) {
        // Goes from the last row up, so that a removal does not shift the rows still to be checked
        // against `before`. With 3, 5, 8 listed and 3, 8 left, only row 1 goes.
        for (int row = catalog.rowCount() - 1; row >= 0; --row) {
            if (!ids.contains(before[row])) catalog.removeRow(row);
        }
    } else {
        catalog.setStringList(ids);
    }
    // Sent even when the list is the same, because the cells also show what is worn and owned.
    emit refreshed();
}

REGISTER_QML_TYPE(AvatarManager)
#include "moc_avatar_manager.cpp"
