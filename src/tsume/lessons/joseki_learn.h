#pragma once

#include "platform/run_long.h"
#include "records/local/replay_controller.h"

// A lesson: a stretch of a game with a page of explanation for each position.
class JosekiLearn : public ReplayController {
    Q_OBJECT
    VIEW_PROPERTY(QString, titleString, TitleString, QString())
    // Empty where the position has no page.
    VIEW_PROPERTY(QString, messageText, MessageText, QString())

public:
    // The lesson to play, and the server's id when a developer has loaded it from there.
    static inline std::optional<KifuData> kifuData;
    static inline int id = 0;
    static inline const RunLong fresh{kifuData, id};

    Q_INVOKABLE void JosekiSetUpScene();

protected:
    void StartStep() override;
    void Step(float frameTime) override;
    void OnReplayed() override;

private:
    void MessageChange();

    QStringList messageStringList;
};
