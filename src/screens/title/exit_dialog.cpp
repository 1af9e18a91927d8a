/*
 * Picks one of the server's links at random whenever the quit dialog is enabled and lays the
 * buttons out to suit. RandomOffer() reads three parallel lists from the stored server settings,
 * and OnEnable() keeps the chosen address in `link` for UrlButtonOpen() to use later. Without a
 * usable offer the link button is hidden and the two side buttons take their wider form.
 */
#include "screens/title/exit_dialog.h"

#include <QUrl>

#include "app/l10n/language.h"
#include "app/shell/store_page.h"
#include "persistence/storage/server_save.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr double SideUsePosition = 250;
constexpr double SideUseSize = 220;
constexpr double SideNormalPosition = 180;
constexpr double SideNormalSize = 280;

struct Offer {
    QString title, titleEN, url;
};

// Splitting an empty string would give one empty entry, so an unset list is returned as no entries
// at all; "a●b" gives two.
QStringList Entries(const Preference<QString>& setting) {
    const QString list = setting.Get();
    return list.isEmpty() ? QStringList() : list.split("●");
}

QString WithLineBreaks(QString text) { return text.replace("\\n", "\n"); }

// Empty unless the server's three lists match.
Offer RandomOffer() {
    const QStringList titles = Entries(ServerSave::ServerButtonTitleString2);
    const QStringList titlesEN = Entries(ServerSave::ServerButtonTitleStringEN2);
    QStringList urls = Entries(ServerSave::ServerButtonUrlString2);
    // One index is used for all three lists below, so lists of different lengths are refused as a
    // whole.
    if (urls.isEmpty() || titles.size() != urls.size() || titlesEN.size() != urls.size()) return {};
    const int pick = Random::Range(0, static_cast<int>(urls.size()));
    return {WithLineBreaks(titles[pick]), WithLineBreaks(titlesEN[pick]),
            WithLineBreaks(urls[pick].remove("\\r\\n").remove("\r\n"))};
}

}  // namespace

void ExitDialog::OnEnable() {
    const Offer offer = RandomOffer();
    link = offer.url;
    urlButton->SetText(Language::NowLanguage == Language::Japanese ? offer.title : offer.titleEN);
    // The Japanese title decides for every language whether there is an offer, as RandomOffer()
    // returns empty fields when it has none.
    bool withLink = !offer.title.isEmpty() && ServerSave::ServerUrlButtonUse2.Get() == 1;
    // A button for a link that would not be opened would do nothing.
    if (withLink && !StorePage::OpensServerLink(link)) {
        Log::Warning(QString("A link from the server of the kind \"%1\" is not offered")
                         .arg(Log::Cut(QUrl(link).scheme().toLower(), 40)));
        withLink = false;
    }
    urlButton->SetActive(withLink);
    // The side is the sign of x: with a link the buttons sit at -250 and 250, 220 wide, and
    // without one at -180 and 180, 280 wide. Their y is kept.
    for (const auto& [button, side] : {std::pair(leftButton, -1), std::pair(rightButton, 1)}) {
        button->setWidth(withLink ? SideUseSize : SideNormalSize);
        button->SetLocalPosition(
            {side * (withLink ? SideUsePosition : SideNormalPosition), button->LocalPosition().y()});
    }
}

void ExitDialog::UrlButtonOpen() {
    if (!link.isEmpty()) StorePage::OpenServerLink(link);
}

REGISTER_QML_TYPE(ExitDialog)
#include "moc_exit_dialog.cpp"
