#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"

// The values' names are those of the clips in assets/sounds/.
namespace SoundName {
Q_NAMESPACE

enum Se {
    SE_Button,
    SE_Koma,
    SE_Win,
    SE_Lose,
    SE_Densho_1,
    SE_Densho_2,
    SE_Event_Drawer,
    SE_Daily_Stamp,
    SE_Avatar_Change,
    SE_Item_Get,
    SE_Omikuji,
    SE_Senkei,
};
Q_ENUM_NS(Se)

enum Bgm { BGM_Title, BGM_Taikyoku };
Q_ENUM_NS(Bgm)

}  // namespace SoundName

// The one sound player of the run.
class SoundManager : public Behaviour {
    Q_OBJECT

public:
    static inline QPointer<SoundManager> instance;

    // Silent while there is no sound manager.
    static void PlaySE(SoundName::Se sound);

    // A track that is already the current one goes on undisturbed.
    void CallBGM(int index);
    void CallSE(int index);
    void CallSE(const QString& name);

    void SettingChengeBGM(bool on);
    void SettingChengeSE(bool on) { seState = on; }

protected:
    void Awake() override;

private:
    AudioSource audioSource;
    bool bgmState = true;
    bool seState = true;
};

// Gives its scene's buttons their sound, and lets the scene ask for effects.
class SECaller : public Behaviour {
    Q_OBJECT

public:
    // Silent while the scene is still being set up.
    Q_INVOKABLE void Call(int seIndex);

protected:
    void Awake() override;
    void LateStep(float /*frameTime*/) override { endIni = true; }

private:
    bool endIni = false;
};

// Starts its scene's music.
class BGMCaller : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(int, index, SoundName::BGM_Title)

public:
    Q_INVOKABLE void Call(int bgmIndex);

protected:
    void Start() override { Call(index); }
};
