/*
 * Plays clips through one cached QSoundEffect per clip name. An AudioSource holds just a clip name
 * and a flag and passes its calls to the application's one output, so all sources share a single
 * music channel and the latest Play takes it over.
 */
#include "platform/audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/application.h"

namespace {

class SpeakerOutput : public AudioOutput {
public:
    void PlayMusic(const QString& clip) override {
        // Stopping first makes the same clip start over from its beginning when it is asked for
        // again.
        if (music) music->stop();
        music = clip.isEmpty() ? nullptr : Effect(clip);
        if (!music) return;
        music->setLoopCount(QSoundEffect::Infinite);
        music->play();
    }

    void PlayOnce(const QString& clip) override {
        if (QSoundEffect* effect = Effect(clip)) effect->play();
    }

    void SetMuted(bool value) override {
        muted = value;
        // This reaches the effects made so far; Effect gives later ones the stored flag.
        for (const auto& [clip, effect] : effects) effect->setMuted(muted);
    }

private:
    // Returns null when there is no output device. The map keeps ownership and drops no entry, so
    // the pointer holds as long as this object.
    QSoundEffect* Effect(const QString& clip) {
        if (!hasDevice) hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
        if (!*hasDevice) return nullptr;
        auto& effect = effects[clip];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl("qrc:/assets/sounds/" + clip + ".wav"));
            effect->setMuted(muted);
        }
        return effect.get();
    }

    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* music = nullptr;
    std::optional<bool> hasDevice;  // asked at the first sound, which keeps the launch quick
    bool muted = false;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Speakers() { return std::make_unique<SpeakerOutput>(); }

void AudioSource::SetClip(const QString& name) {
    Stop();
    clip = name;
}

void AudioSource::Play() {
    // With no clip set, the flag stays false and the empty name passed on stops the current music.
    playing = !clip.isEmpty();
    Application::Instance().Audio().PlayMusic(clip);
}

void AudioSource::Stop() {
    // Only a source that counts as playing may silence the shared music; otherwise SetClip on an
    // idle source would cut off another's clip.
    if (std::exchange(playing, false)) Application::Instance().Audio().PlayMusic({});
}

void AudioSource::PlayOneShot(const QString& name) { Application::Instance().Audio().PlayOnce(name); }
