/*
 * Plays music and effects through the one AudioSource of the first SoundManager to wake. Scenes
 * reach it through SECaller and BGMCaller, which do nothing while `instance` is null. Clips go by
 * their enum keys, so an index is first turned into its key.
 */
#include "app/shell/sound_manager.h"

#include <QMetaEnum>

#include "app/shell/game_setting.h"
#include "platform/input.h"
#include "platform/scenes.h"

void SoundManager::Awake() {
    if (instance) return Scenes::Destroy(this);
    instance = this;
    bgmState = GameSetting::soundBGM.Get();
    seState = GameSetting::soundKoma.Get();
}

void SoundManager::PlaySE(SoundName::Se sound) {
    if (instance) instance->CallSE(sound);
}

void SoundManager::CallBGM(int index) {
    const QString clip = QMetaEnum::fromType<SoundName::Bgm>().valueToKey(index);
    if (clip == audioSource.Clip()) return;
    // The clip is set even while music is off, so that switching it on later plays the latest
    // track.
    audioSource.SetClip(clip);
    if (bgmState) audioSource.Play();
}

void SoundManager::CallSE(int index) { CallSE(QMetaEnum::fromType<SoundName::Se>().valueToKey(index)); }

void SoundManager::CallSE(const QString& name) {
    // An unknown name gives -1 and stays silent, as does an index without a key.
    const bool isClip = QMetaEnum::fromType<SoundName::Se>().keyToValue(name.toLatin1()) >= 0;
    if (seState && isClip) audioSource.PlayOneShot(name);
}

void SoundManager::SettingChengeBGM(bool on) {
    // Only a change acts: a repeated `true` does not call Play again.
    if (std::exchange(bgmState, on) != on) on ? audioSource.Play() : audioSource.Stop();
}

void SECaller::Awake() {
    connect(&Input::Instance(), &Input::buttonClicked, this, [this] { Call(SoundName::SE_Button); });
}

void SECaller::Call(int seIndex) {
    // `endIni` turns true at the first LateStep, so calls made before that are dropped.
    if (endIni && SoundManager::instance) SoundManager::instance->CallSE(seIndex);
}

void BGMCaller::Call(int bgmIndex) {
    if (SoundManager::instance) SoundManager::instance->CallBGM(bgmIndex);
}

REGISTER_QML_TYPE(SoundManager)
REGISTER_QML_TYPE(SECaller)
REGISTER_QML_TYPE(BGMCaller)
#include "moc_sound_manager.cpp"
