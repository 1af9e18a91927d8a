#pragma once

#include "platform/behaviour.h"

// What a stand-in shows in place of a sheet of the phone's own. It lies above the whole game, outlasts a
// change of scene and keeps the back key to itself.
class SystemSheet : public Behaviour {
    Q_OBJECT
    // Off for one that shares the screen with the game.
    SCENE_VALUE(bool, modal, true)

public:
    // Empty when the sheet was dismissed.
    using Answered = std::function<void(const QString& answer)>;

    static SystemSheet* Open(const QString& resource, const QVariantMap& properties, Answered answered);

    // Closes the sheet. Only the first answer counts.
    Q_INVOKABLE void Answer(const QString& answer);
    Q_INVOKABLE void Dismiss() { Answer({}); }

protected:
    void Awake() override;
    void Step(float frameTime) override;

private:
    Answered answered;
};
