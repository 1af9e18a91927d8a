#pragma once

#include "app/ui/dialog_open_close.h"
#include "platform/date_time.h"
#include "platform/views/input_field_view.h"
#include "platform/views/text_view.h"

struct UserSocialDto;

// The lobby's start button, and all that must be in order before an online opponent is looked for.
// OnlineGate.qml holds it with its dialogs.
class SetUpManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, registerNameDialog)
    SCENE_REF(InputFieldView, registerInputField)
    SCENE_REF(SceneObject, onlinePenaltyDialog)
    SCENE_REF(SceneObject, maintenanceDialog)
    SCENE_REF(SceneObject, updateDialog)
    SCENE_REF(DialogOpenClose, socialSignInDialog)
    SCENE_REF(SceneObject, ngUserDialog)
    SCENE_REF(TextView, ngUserMessageText)
    SCENE_REF(TextView, ngUserDateTimeText)
    // The title's way in, which tests no network and asks for no sign-in.
    SCENE_VALUE(bool, direct, false)

public:
    // That of the screen in front; online play shows its own refusals in its dialogs.
    static inline QPointer<SetUpManager> Instance;

    static bool IsOnlineClosed();
    static bool IsVersionTooOld();

    Q_INVOKABLE void GameStartButton();
    void StartOnline();
    // The checks, each with its refusal; with `signIn` the sign-in follows them when the server asks for it.
    void FindInternetMatch(bool signIn);
    Q_INVOKABLE void NameRegistration();
    // The button of the sign-in dialog.
    Q_INVOKABLE void SocialSignIn();
    void SetNGUserDialog(const QString& ngMessage, DateTime ngDateTime);

    Q_INVOKABLE void MyPageButton();

    // Opens the game screen with the players that GameSetting holds and the saved handicap.
    static void NormalGameStart();

protected:
    void Awake() override;

private:
    SceneObject* Refusal() const;
    // Tells a barred player so.
    bool Admits(const UserSocialDto& account);
};
