/*
 * Turns the saved language settings, or the device's language, into valid LANGUAGE values and
 * loads the interface texts.
 */
#include "app/l10n/language.h"

#include "app/l10n/localization.h"
#include "persistence/storage/save_data.h"
#include "platform/device.h"

namespace {

constexpr int kNotChosen = -1;

// Keeps the value usable as an index into kNames: 2 stays Chinese, while 3 or -1 becomes Japanese.
int Known(int language) {
    return language >= 0 && language < std::ssize(Language::kNames) ? language : Language::Japanese;
}

int DeviceLanguage() {
    const QString name = Device::SystemLanguage();
    if (name == "Japanese") return Language::Japanese;
    return name.startsWith("Chinese") ? Language::Chinese : Language::English;
}

}  // namespace

void Language::SetLanguage() {
    const int saved = SaveData::LanguageKey.Get();
    NowLanguage = saved == kNotChosen ? DeviceLanguage() : Known(saved);
    Localization::Initialize(kNames[NowLanguage]);
}

void Language::SetKomaLanguage() { KomaLanguage = Known(SaveData::KomaLanguageKey.Get()); }
