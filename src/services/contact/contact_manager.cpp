/*
 * Runs one dialog that serves two purposes, with isContact choosing the text keys, the rule for
 * sending and the form of the body. Open fills the categories and sets the state of the send
 * button, which UpdateInputField works out again through SendAble. OpenMailer reads the fields at
 * the moment of sending, hands over the mail and closes the dialog.
 */
#include "services/contact/contact_manager.h"

#include "app/l10n/localization.h"
#include "persistence/storage/save_data.h"

namespace {

struct TextKeys {
    int subject, categoryHeading, messageHeading;
};
constexpr TextKeys kContactKeys{101, 737, 738};
constexpr TextKeys kSuggestionKeys{702, 705, 736};
constexpr int kSuggestionOpeningKey = 708;
constexpr int kNoCategoryKey = 735;
constexpr int kFactsKey = 197;

const TextKeys& KeysOf(bool isContact) { return isContact ? kContactKeys : kSuggestionKeys; }
QString Heading(int key) { return "【" + Localization::GetText(key) + "】"; }

// Some mail programs cut a link at an ampersand even when it is encoded.
QString WithoutAmpersands(QString text) { return text.replace('&', "■"); }

}  // namespace

void ContactManager::Open() {
    dialog->SetActive(true);
    QStringList categories;
    for (const QString& key : dropdownLocalizationKeyList) categories << Localization::GetText(key);
    dropdown->SetOptions(categories);
    // Index 0 stands for no category, so a contact form opens with its button disabled.
    dropdown->SetValue(0);
    UpdateInputField();
}

bool ContactManager::SendAble() const {
    // A question needs an index of 1 or more; a suggestion may go without a category.
    if (isContact && dropdown->Value() <= 0) return false;
    return !inputField->Text().isEmpty() && !gmailInputField->Text().isEmpty();
}

QString ContactManager::Body() const {
    const TextKeys& keys = KeysOf(isContact);
    const QString category = dropdown->Value() > 0 ? dropdown->Options().value(dropdown->Value())
                                                   : Localization::GetText(kNoCategoryKey);
    QString body = isContact ? "" : Localization::GetText(kSuggestionOpeningKey) + "\n\n";
    body += Heading(keys.categoryHeading) + '\n' + category + "\n\n";
    body += Heading(keys.messageHeading) + '\n' + inputField->Text();
    body += ContactMail::Separator(Heading(kFactsKey));
    body += "Gmail    :" + ContactMail::CompleteAccount(gmailInputField->Text()) + '\n';
    body += "UserID   :" + SaveData::GenerateId.Get() + '\n';
    body += ContactMail::DeviceFacts();
    if (isContact) body += "Name     : " + SaveData::UserName.Get() + '\n';
    return body;
}

void ContactManager::OpenMailer() {
    // QML can call this whatever state the button is in, so the condition is tested again.
    if (!SendAble()) return;
    const QString subject = ContactMail::Subject(Localization::GetText(KeysOf(isContact).subject), "");
    // The replacement runs over the finished texts, so it also reaches typed text and the player's
    // name: "A&B" becomes "A■B".
    ContactMail::Open(MailAddress.Get(), WithoutAmpersands(subject), WithoutAmpersands(Body()));
    dialog->SetActive(false);
}

REGISTER_QML_TYPE(ContactManager)
#include "moc_contact_manager.cpp"
