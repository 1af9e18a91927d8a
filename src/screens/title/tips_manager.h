#pragma once

#include "platform/behaviour.h"
#include "platform/run_long.h"
#include "platform/views/text_view.h"

// Shows one tip after another, each for its own time. The tips are Japanese, so in other languages the banner
// hides itself.
class TipsManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQuickItem, tipsCanvasGroup)
    SCENE_REF(QQuickItem, frameImage)
    SCENE_REF(TextView, titleText)
    SCENE_REF(TextView, messageText)

public:
    struct TipsMaster {
        // `timeCount` is the display time in seconds; 10 when it is no number.
        TipsMaster(int id, int active, int target, const QString& timeCount, QString title, QString message);

        int id;
        int active;
        int target;  // 1 is never shown
        float time_count;
        QString title;
        QString message;
    };

    // The built-in tips, until the server's replace them.
    static std::vector<TipsMaster>& TipsMasterList();
    // Asks the server, once in a run.
    static void Fetch();

    void Change();

protected:
    void OnEnable() override;
    void Step(float frameTime) override;

private:
    static constexpr float kUsualSeconds = 10;
    static inline bool TipsChecked = false;
    static inline const RunLong fresh{TipsChecked};

    float showTimer = kUsualSeconds;
    int oldId = -1;
};
