/*
 * Drives the forms that send a category's template. Each showing runs Initialize, which fills the
 * views from the texts of the derived class; OpenMailer then checks the account and ends in
 * GmailError or in the derived class's Send. The BM class adds a title, a description and a
 * destination stored per class.
 */
#include "services/contact/template_mail_form.h"

#include "services/contact/contact_mail.h"

namespace {
constexpr double kErrorSeconds = 2;
}

void TemplateMailForm::Initialize() {
    gmailInputField->SetPlaceholder(ExampleMailAddress());
    errorLabel->SetText(ErrorText());
    errorLabel->SetActive(false);
    QStringList captions;
    for (const MailCategory& category : Category()) captions << category.caption;
    dropdown->SetOptions(captions);
    dropdown->SetValue(dropDownIndex);
}

void TemplateMailForm::GmailError() {
    errorLabel->SetActive(true);
    // Without the stop, an error at 0 s would hide one shown at 1.5 s after only half a second;
    // now the second stays until 3.5 s.
    errorTimer.Stop();
    errorTimer = Invoke(kErrorSeconds, [this] { errorLabel->SetActive(false); });
}

void TemplateMailForm::OpenMailer() {
    if (!ContactMail::IsAccount(gmailInputField->Text(), ExampleMailAddress())) return GmailError();
    // The completed account goes back into the field, so the player sees what is sent. Completing
    // it once more changes nothing.
    gmailInputField->SetText(ContactMail::CompleteAccount(gmailInputField->Text()));
    // An index outside the list gives an empty category instead of a read past the end.
    const MailCategory category = Category().value(dropdown->Value());
    Send(ContactMail::Subject(category.caption, " "), category.bodyTemplate, gmailInputField->Text());
}

QString BM::ContactManagerUGUIBase::MailAddressKey() const {
    // metaObject() is virtual, so the key follows the object's own class. Renaming that class
    // leaves an address stored under the old key behind.
    return QString(QmlTypes::BareName(*metaObject())) + ".MailAddressKey";
}

QString BM::ContactManagerUGUIBase::MailAddress() const { return ContactMail::Destination(MailAddressKey()); }

void BM::ContactManagerUGUIBase::SetMailAddress(const QString& address) {
    Preferences::SetString(MailAddressKey(), address);
}

void BM::ContactManagerUGUIBase::Initialize() {
    _titleText->SetText(TitleText());
    _descriptionText->SetText(DescriptionText());
    TemplateMailForm::Initialize();
}

void BM::ContactManagerUGUIBase::Send(const QString& subject, const QString& bodyTemplate,
                                      const QString& account) {
    if (MailAddress().isEmpty()) return;
    const QString body =
        QString("%1\n\n%2\n\nGmail    : %3\nID       : %4\nUserID   : %5\n")
            .arg(bodyTemplate, Caution(), account, PublicId().isEmpty() ? "null " : PublicId(), GenerateId());
    ContactMail::Open(MailAddress(), subject, body + ContactMail::DeviceFacts());
}

#include "moc_template_mail_form.cpp"
