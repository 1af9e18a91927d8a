/*
 * Switches a text that has its own font to the one for the interface language, and for Chinese
 * also makes it draw afresh by blanking it for a frame.
 */
#include "app/l10n/font_manager.h"

#include "app/l10n/language.h"

namespace {
constexpr QChar kIdeographicSpace(0x3000);
}

void FontManager::SetFont(TextView* text) {
    if (Incetanse) Incetanse->ChinieseSet(text);
}

void FontManager::ChinieseSet(TextView* text) {
    const bool chinese = Language::NowLanguage == Language::Chinese;
    const QString font = chinese ? FontDefault() : FontChange();
    if (!text || text->Font().isEmpty() || text->Font() == font) return;
    text->SetFont(font);
    if (chinese) Run(Redraw(text));
}

TextView* FontManager::ChinieseSetProp(TextView* text) {
    ChinieseSet(text);
    return text;
}

Routine FontManager::Redraw(QPointer<TextView> text) {
    co_await EndOfFrame();
    if (!text) co_return;
    const QString saved = text->Text();
    text->SetText(kIdeographicSpace);
    co_await EndOfFrame();
    // The view may have gone during the wait, or been given a new text, which must not be
    // overwritten with the saved one.
    if (text && text->Text() == kIdeographicSpace) text->SetText(saved);
}

REGISTER_QML_TYPE(FontManager)
#include "moc_font_manager.cpp"
