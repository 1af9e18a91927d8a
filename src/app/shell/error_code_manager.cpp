/*
 * Shows a numbered error to the player and sends the same code to the report API. OpenDialog does
 * both, InsertErrorCode just the report, and the dialog's ChangeScene starts the way back to the
 * title.
 */
#include "app/shell/error_code_manager.h"

#include "app/shell/scene_changer.h"
#include "persistence/webapi/report_api.h"
#include "platform/string_extensions.h"

void ErrorCodeManager::OpenDialog(ErrorCode errorCode, const QString& generateId, std::optional<int> int1,
                                  const QString& string1, const QString& message) {
    ErrorCodeDialog::Create(errorCode, message);
    InsertErrorCode(errorCode, generateId, int1, string1);
}

void ErrorCodeManager::InsertErrorCode(ErrorCode code, const QString& generateId, std::optional<int> int1,
                                       const QString& string1) {
    ReportApi::InsertErrorCode(code, generateId, int1, string1);
}

void ErrorCodeDialog::Create(ErrorCode errorCode, const QString& message) {
    auto* dialog = BM::SceneObjectExtensions::CreateFromResources<ErrorCodeDialog>("Error Code Dialog");
    // An empty message leaves the text that the resource already has.
    if (!message.isEmpty()) dialog->messageText->SetText(message);
    dialog->errorCodeText->SetText(StringExtensions::Format("Error Code : {0}", static_cast<int>(errorCode)));
    // Zero means that no dialog has set the order yet. If the resource has a z of 100, three
    // dialogs get 100, 101 and 102.
    sortingOrder = sortingOrder == 0 ? dialog->z() : sortingOrder + 1;
    dialog->setZ(sortingOrder);
}

void ErrorCodeDialog::ChangeScene() {
    // Clearing isFirst lets a double tap start just one scene change.
    if (std::exchange(isFirst, false)) SceneChanger::SceneChangeStart("Title");
}

REGISTER_QML_TYPE(ErrorCodeDialog)
#include "moc_error_code_manager.cpp"
