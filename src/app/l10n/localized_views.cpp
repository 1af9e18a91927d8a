/*
 * Fills a scene view for the current language on enabling; sprites are picked again at each
 * languageChanged.
 */
#include "app/l10n/localized_views.h"

#include "app/l10n/font_manager.h"
#include "app/l10n/localization.h"

void LocalizationImage::OnEnable() {
    if (!image) image = qobject_cast<ImageView*>(parentItem());
    if (imageList.isEmpty()) return;
    // OnEnable can run again, and the unique connection keeps that from adding a second one.
    connect(&Localization::Instance(), &Localization::languageChanged, this, &LocalizationImage::ChangeImage,
            Qt::UniqueConnection);
    ChangeImage();
}

void LocalizationImage::ChangeImage() {
    const qsizetype column = Localization::Languages().indexOf(Localization::CurrentLanguage());
    // A language missing from the list gives column -1, and a short list has no such entry; both
    // leave the present sprite.
    if (image) image->SetSprite(imageList.value(column, image->Sprite()));
}

void LocalizationUGUICustom::OnEnable() {
    if (!text) text = qobject_cast<TextView*>(parentItem());
    Localization::SetLocalizationText(addHeader + QString::number(key), text);
    FontManager::SetFont(text);
}

REGISTER_QML_TYPE(LocalizationImage)
REGISTER_QML_TYPE(LocalizationUGUICustom)
#include "moc_localized_views.cpp"
