/*
 * Carries a permission request from the screen to the phone and acts on the answer.
 * RequestPermissions picks the explanation, and the virtual Request passes it on with this object
 * as the listener; the outcome returns through Success or Failure. Each override there calls its
 * base first, which ends the request and emits the signal, before it repeats, quits or loads the
 * next scene.
 */
#include "services/device/permission_controller.h"

#include "platform/application.h"
#include "platform/device.h"
#include "platform/scenes.h"

namespace BM {

void PermissionControllerBase::Request(bool useDialog, const RuntimePermissionsDialog& dialog) {
    // Until an answer clears the flag, further requests are dropped, such as the one from OnEnable
    // when Awake has just asked.
    if (std::exchange(IsRuntime, true)) return;
    RuntimePermissions::RequestPermissions(this, useDialog, dialog,
                                           PermissionExtentions::ToPermissionList(_permissions));
}

void PermissionControllerBase::Success(const PermissionList& /*granted*/) {
    // Cleared before the signal, so that a slot may start a new request at once.
    IsRuntime = false;
    emit successEvent();
}

void PermissionControllerBase::Failure(const PermissionList& /*denied*/) {
    IsRuntime = false;
    emit failureEvent();
}

// clang-format off
PermissionController::PermissionController()
    : _dialog{{"Japanese", "当アプリのご利用について",
               "Android6.0以上のバージョンで当アプリをご利用の場合、アクセス権限の許可が必要です。\r\n"
               "アクセス権限の許可がない場合、当アプリをご利用できませんのであらかじめご了承ください。\r\n"
               "アクセス権限の変更は端末の設定画面よりいつでも変更できます。",
               "次へ"},
              {"English", "Regarding the use of this app",
               "When using this app with Android 6.0 or later versions, access permission is required.\r\n"
               "Please note that this app cannot be used without access permission.\r\n"
               "Access permission can be changed in the device settings screen at any time.",
               "OK"}} {}
// clang-format on

void PermissionController::Awake() {
    if (_awake) RequestPermissions();
}

void PermissionController::OnEnable() {
    if (_onEnable) RequestPermissions();
}

std::optional<RuntimePermissionsDialog> PermissionController::GetDialogFromLanguage(
    const QString& systemLanguage) const {
    // The spelling must match exactly, and the first match wins. The entry is copied, so the
    // choice does not depend on the list afterwards.
    const auto found = std::ranges::find(_dialog, systemLanguage, &RuntimePermissionsDialog::_language);
    return found == _dialog.end() ? std::nullopt : std::optional(*found);
}

void PermissionController::RequestPermissions() {
    _useDialog = GetDialogFromLanguage(Device::SystemLanguage());
    // A device set to "French" finds no entry of its own and gets the default, "English".
    if (!_useDialog && _useDefaultDialog) _useDialog = GetDialogFromLanguage(_defaultDialogLanguage);
    // _use decides only whether the explanation is shown. _useDialog keeps its value, so a refusal
    // can still lead to another request.
    Request(_use && _useDialog, _useDialog.value_or(RuntimePermissionsDialog()));
}

void PermissionController::Failure(const PermissionList& denied) {
    // The base must run first: with IsRuntime still set, the repeated request below would be
    // dropped.
    PermissionControllerBase::Failure(denied);
    _roop&& _useDialog ? RequestPermissions() : Application::Instance().Quit();
}

void PermissionControllerExtentions::Request(bool useDialog, const RuntimePermissionsDialog& dialog) {
    // The old count is compared: with a limit of 1, the first call has 0 and goes without the
    // explanation, and the second has 1 and may show it.
    const bool explains = _invalidDialogCounter++ >= _invalidDialogCount;
    PermissionController::Request(useDialog && explains, dialog);
}

void PermissionControllerExtentions::Success(const PermissionList& granted) {
    PermissionController::Success(granted);
    Scenes::Instance().Load(_nextScene);
}

}  // namespace BM

REGISTER_QML_TYPE(BM::PermissionController)
REGISTER_QML_TYPE(BM::PermissionControllerExtentions)
#include "moc_permission_controller.cpp"
