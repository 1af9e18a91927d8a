#pragma once

#include "app/l10n/language.h"
#include "app/shell/game_setting.h"
#include "platform/behaviour.h"
#include "platform/run_long.h"

class StageManager;

// What every screen shares for the whole run: the settings, the scenes' names and the players' names. It also
// loads the opening book, a slice in each frame.
class ShogiSingleton : public Behaviour {
    Q_OBJECT

public:
    // Each value's name is a scene's, and the value its build index.
    enum SceneName {
        Title,
        NormalTikyokuSetup,
        NormalGame,
        GuidanceTikyokuSetUp,
        GuidanceGame,
        Setting,
        Record,
        KifuPlay,
        KifuplaySetUp,
        Help,
        TumeshogiSetUp,
        TumeshogiGame,
        StageSelect,
        KifuPlaySetUpDevelopMode,
        JosekiLearn,
        JosekiLearnSetUp,
        KansouGame,
        OnlineGame,
        MyPage,
        OnlineRecord,
        OnlineKansouGame,
        SenkeiRanking,
        OnlineSenkeiKifu,
        AvatarChange,
        AvatarShop,
        OnlineRanking,
        AvatarTry,
    };
    Q_ENUM(SceneName)

    // A person, the beginner level and the fifteen levels.
    static constexpr int CpuLevelMax = 17;
    static constexpr std::array<Trilingual, 2> cpuTacticsStrings{
        {{"居飛車", "Static Rook", "居飛車"}, {"居飛車穴熊", "Static Rook Bear-in-the-hole", "居飛車穴熊"}}};

    static inline QPointer<ShogiSingleton> instance;
    static inline GameSetting gameSetting;
    static inline const RunLong fresh{gameSetting};
    // The mate problems. They are read at start-up, or at the first call if that comes sooner. The catalogue,
    // on the floor that knows what a mate problem is, makes them, and the wiring hands them here.
    static StageManager& stageManager();
    static inline StageManager& (*stageCatalogue)() = nullptr;

    // The CpuLevelMax names of the kinds of player; that of player p stands at p + 1.
    static QStringList PlayerStrings(int language = Language::NowLanguage);
    // Empty for what is no player.
    static QString PlayerName(int player) { return PlayerStrings().value(qsizetype{player} + 1, ""); }

    static void SleepSetting(bool notSleep);

protected:
    void Awake() override;
    void Start() override;

private:
    Routine LoadOpeningBook();
};
