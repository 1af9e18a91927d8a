#pragma once

#include <QString>
#include <memory>

// Where sound goes. A clip is named by its file: "SE_Koma" is assets/sounds/SE_Koma.wav.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Loops `clip` from its start in place of the music so far; an empty name stops the music.
    virtual void PlayMusic(const QString& clip) = 0;
    virtual void PlayOnce(const QString& clip) = 0;
    // Silences the output while the game is in the background.
    virtual void SetMuted(bool muted) = 0;

    // The machine's speakers; silent where there are none.
    static std::unique_ptr<AudioOutput> Speakers();
};

// A player with one current clip, which loops, and one-shot clips over it.
class AudioSource {
public:
    const QString& Clip() const { return clip; }
    // Stops the clip so far.
    void SetClip(const QString& name);
    bool IsPlaying() const { return playing; }

    void Play();
    void Stop();
    void PlayOneShot(const QString& name);

private:
    QString clip;
    bool playing = false;
};
