#pragma once

#include "services/contact/contact_mail.h"
#include "services/contact/template_mail_form.h"

// The form for a bug or a missing item; it hides itself after a mail. FeedbackForm.qml is its look. Its own
// texts are Japanese or English, as the mail is read in those.
class FeedBackManager : public TemplateMailForm {
    Q_OBJECT
    // Gives way to the error.
    SCENE_REF(SceneObject, desLabel)

public:
    static constexpr const auto& MailAddress = ContactMail::MailAddress;

protected:
    void GmailError() override;
    QList<MailCategory> Category() const override;
    QString ExampleMailAddress() const override;
    QString ErrorText() const override;
    void Send(const QString& subject, const QString& bodyTemplate, const QString& account) override;
};
