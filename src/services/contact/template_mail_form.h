#pragma once

#include "platform/views/dropdown_view.h"
#include "platform/views/input_field_view.h"
#include "platform/views/text_view.h"

// A form that asks only for a category and the player's account, and starts the mail with the category's
// template.
class TemplateMailForm : public Behaviour {
    Q_OBJECT
    SCENE_REF(DropdownView, dropdown)
    SCENE_REF(InputFieldView, gmailInputField)
    SCENE_REF(TextView, errorLabel)
    // The choice, remembered from one showing to the next.
    SCENE_VALUE(int, dropDownIndex, 0)

public:
    struct MailCategory {
        QString caption, bodyTemplate;
    };

    Q_INVOKABLE void DropDownChange() { dropDownIndex = dropdown->Value(); }
    // An unusable account shows the error instead.
    Q_INVOKABLE void OpenMailer();

protected:
    void OnEnable() override { Initialize(); }
    virtual void Initialize();
    virtual void GmailError();

    virtual QList<MailCategory> Category() const = 0;
    virtual QString ExampleMailAddress() const = 0;
    virtual QString ErrorText() const = 0;
    virtual void Send(const QString& subject, const QString& bodyTemplate, const QString& account) = 0;

private:
    RoutineHandle errorTimer;
};

namespace BM {

// The same for a form that supplies nothing but its texts and ids. It stays open after a mail.
class ContactManagerUGUIBase : public TemplateMailForm {
    Q_OBJECT
    SCENE_REF(TextView, _titleText)
    SCENE_REF(TextView, _descriptionText)

public:
    virtual QString MailAddressKey() const;
    virtual QString MailAddress() const;
    void SetMailAddress(const QString& address);

protected:
    void Initialize() override;
    void Send(const QString& subject, const QString& bodyTemplate, const QString& account) override;

    virtual QString TitleText() const = 0;
    virtual QString DescriptionText() const = 0;
    virtual QString GenerateId() const = 0;
    virtual QString PublicId() const = 0;
    virtual QString Caution() const = 0;
};

}  // namespace BM
