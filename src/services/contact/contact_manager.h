#pragma once

#include "platform/views/dropdown_view.h"
#include "platform/views/input_field_view.h"
#include "services/contact/contact_mail.h"

// The form for a question or, without `isContact`, for a suggestion. ContactForm.qml is its look.
class ContactManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, dialog)
    SCENE_REF(InputFieldView, gmailInputField)
    SCENE_REF(DropdownView, dropdown)
    SCENE_REF(InputFieldView, inputField)
    SCENE_REF(ButtonView, sendButton)
    // The text keys of the categories; the first stands for none.
    SCENE_VALUE(QStringList, dropdownLocalizationKeyList, QStringList())
    SCENE_VALUE(bool, isContact, true)

public:
    static constexpr const auto& MailAddress = ContactMail::MailAddress;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void UpdateInputField() { sendButton->SetInteractable(SendAble()); }
    Q_INVOKABLE void OpenMailer();

private:
    bool SendAble() const;
    QString Body() const;
};
