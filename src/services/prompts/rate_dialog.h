#pragma once

#include "app/l10n/language.h"
#include "app/ui/dialog_open_close.h"
#include "platform/preferences.h"
#include "platform/run_long.h"

// The server sends Japanese texts only, and an empty one leaves the game its own.
QString PromptText(const Trilingual& builtIn, const QString& fromServer);

// What every request for a review has; RatePanel.qml is its look.
class ReviewPrompt : public Behaviour {
    Q_OBJECT
    SCENE_REF(DialogOpenClose, rateDialog)
    VIEW_PROPERTY(QString, titleText, TitleText, QString())
    VIEW_PROPERTY(QString, messageText, MessageText, QString())
    VIEW_PROPERTY(QString, rateButtonText, RateButtonText, QString())

public:
    // Closes the prompt and opens the store.
    Q_INVOKABLE void RatePositive();

protected:
    struct ServerTexts {
        const QString &title, &message, &rateButton;
    };

    void Show(const Trilingual& message, const ServerTexts& server);
    // Closes the prompt and keeps the answer where the device can; where it cannot, the prompt may come back.
    void Answer(const std::function<void()>& answer);
    void Close();
    virtual void NoteRating() = 0;
};

// The prompt that comes after so many games or visits. One answer, other than "later", ends both kinds.
class RateDialog : public ReviewPrompt {
    Q_OBJECT

public:
    void Open();

    Q_INVOKABLE void RateNegative();
    // Starts its count anew.
    Q_INVOKABLE void RateNeutral();

protected:
    RateDialog(const BoundedPreference& counter, const ServerTexts& server)
        : counter(counter), server(server) {}

    // Counts one more, and opens the prompt when it is due.
    bool CountAndAsk(int needed);
    void NoteRating() override;

private:
    const BoundedPreference& counter;
    ServerTexts server;
};

// The prompt of the title, which counts one visit in each run.
class RateDialogTitle : public RateDialog {
    Q_OBJECT

public:
    static inline bool TitleRateShownFlg = false;
    static inline const RunLong fresh{TitleRateShownFlg};

    RateDialogTitle();

    Q_INVOKABLE void CheckShortly();
    // Whether the prompt has opened.
    bool RateCheck();
};

// The prompt after the wins whose numbers the server lists. Only new players get it.
class RateDialog2 : public ReviewPrompt {
    Q_OBJECT
    VIEW_PROPERTY(QString, message2Text, Message2Text, QString())

public:
    // Whether the prompt has opened. When it is due but not allowed, it is due at the next win.
    Q_INVOKABLE bool Initialize(bool win, bool allow);
    // Its count goes on; it keeps nothing of its own.
    Q_INVOKABLE void RateNegative() { Close(); }

protected:
    void NoteRating() override;
};
