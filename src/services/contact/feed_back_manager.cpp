/*
 * Supplies the categories, the texts and the mail body for a form whose course is set by
 * TemplateMailForm. The base checks and completes the account, then calls Send with the chosen
 * template, to which the player's ids and the device's facts are added here.
 */
#include "services/contact/feed_back_manager.h"

#include "app/l10n/language.h"
#include "persistence/storage/save_data.h"

namespace {

QString InLanguage(const char* japanese, const char* other) {
    return Trilingual{japanese, other, other}.Now();
}

}  // namespace

// The base finds the template by the dropdown's index in a newly built list, so the order must be
// the same at each call.
QList<TemplateMailForm::MailCategory> FeedBackManager::Category() const {
    // clang-format off
    return {
        {InLanguage("バグ報告", "Bug report"),
         InLanguage("どのようなバグですか？\n・\n\nどのタイミングで発生しましたか？\n・\n\nその他ご自由に入力してください。\n・",
                    "How is this bug?\n･\n\nWhen it happened?\n･\n\nPlease input anything you want to tell us.\n･")},
        {InLanguage("未反映商品", "Item not received"),
         InLanguage("未反映の商品名・個数を入力してください。\n・",
                    "Please input the item and its qty which didn't receive.\n･")},
        {InLanguage("その他", "Other"),
         InLanguage("ご自由に入力してください。\n・", "Please type anything you want to .\n・")}};
    // clang-format on
}

QString FeedBackManager::ExampleMailAddress() const {
    // Serves as the placeholder and as the text that IsAccount refuses, prefix included.
    return InLanguage("例：", "e.g.:") + ContactMail::ExampleAccount();
}

QString FeedBackManager::ErrorText() const {
    return InLanguage("Gmailアドレスを入力してください！", "Please enter the Gmail.");
}

void FeedBackManager::GmailError() {
    desLabel->SetActive(false);
    TemplateMailForm::GmailError();
}

void FeedBackManager::Send(const QString& subject, const QString& bodyTemplate, const QString& account) {
    QString body = bodyTemplate;
    body += ContactMail::Separator(InLanguage("以下の内容はそのままで", "The followings are as it below"));
    body += "Gmail    : " + account + '\n';
    body += "UserID   : " + SaveData::GenerateId.Get() + '\n';
    body += ContactMail::DeviceFacts();
    body += "Name     : " + SaveData::UserName.Get() + '\n';
    body += "PreID    : " + SaveData::OldGenerateId.Get() + '\n';
    ContactMail::Open(MailAddress.Get(), subject, body);
    // Showing the form again runs OnEnable and so Initialize, which hides the error and restores
    // the remembered choice.
    SetActive(false);
}

REGISTER_QML_TYPE(FeedBackManager)
#include "moc_feed_back_manager.cpp"
