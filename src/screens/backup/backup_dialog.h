#pragma once

#include "app/l10n/language.h"
#include "app/ui/dialog_open_close.h"
#include "persistence/wire/refusals.h"
#include "platform/views/input_field_view.h"

// The length rule of an ID and of a password.
struct InputLimit {
    static constexpr int MinNum = 4;
    static constexpr int MaxNum = 8;

    static bool Check(const QString& text) { return text.size() >= MinNum && text.size() <= MaxNum; }
};

// The verdict on what was typed, in the language of the interface. BackupStatus.qml is its look.
class BackupMessage : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())
    VIEW_PROPERTY(bool, good, Good, false)
    // The server is being asked.
    VIEW_PROPERTY(bool, waiting, Waiting, false)

public:
    static constexpr Trilingual kTooShort{"×文字数が足りません", "Not enough characters", "×字数不够"};
    static constexpr Trilingual kNoAnswer{"×通信できませんでした", "The server did not answer",
                                          "×无法连接服务器"};
    static constexpr Trilingual kBusy{"×サーバーが混み合っています", "The server is busy; try later",
                                      "×服务器繁忙，请稍后再试"};
    static constexpr Trilingual kFull{"×サーバーの容量がいっぱいです", "The server is full", "×服务器已满"};

    // What a call that has failed with `error` says: that the server is busy for now, that it is full, or
    // that it did not answer.
    static const Trilingual& Unanswered(const QString& error) {
        switch (Refusals::KindOf(error)) {
            case Refusals::Kind::ForAWhile: return kBusy;
            case Refusals::Kind::Full: return kFull;
            case Refusals::Kind::Other: return kNoAnswer;
        }
        return kNoAnswer;
    }

    BackupMessage();

    // Both end the waiting.
    void Show(const Trilingual& message, bool isGood = false);
    Q_INVOKABLE void Hide() { Show({"", "", ""}); }
    void ShowWaiting();

private:
    void LanguageChange() { SetText(shown.Now()); }

    Trilingual shown{"", "", ""};
};

// What the dialogs of the backup share. The routines of one end when it closes.
class BackupDialog : public Behaviour {
    Q_OBJECT
    SCENE_REF(DialogOpenClose, dialog)
    SCENE_REF(DialogOpenClose, completeDialog)
    SCENE_REF(DialogOpenClose, failureDialog)
    // Its final call is on its way.
    VIEW_PROPERTY(bool, sending, Sending, false)
    // The checks have passed, so its main button is uncovered.
    VIEW_PROPERTY(bool, ok, OK, false)
    // Its last failure was the server's: refused for a while, or for want of room, rather than for what was
    // typed.
    VIEW_PROPERTY(bool, busy, Busy, false)
    VIEW_PROPERTY(bool, full, Full, false)

protected:
    void Awake() override;
    // Each time that it opens or closes, so that no password stays in a field.
    virtual void Reset() = 0;

    // Both close the dialog.
    void Complete();
    void Fail();
    // Fails, telling why when the server has said so in `error`.
    void FailWith(const QString& error);
};
