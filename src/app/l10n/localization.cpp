/*
 * Loads the text files into one table by key and serves them in the current language. Texts reach
 * the screen in two ways: through Qt's translator, or through bindings that Initialize rewrites.
 * The language is changed before either is told, so both read the new column.
 */
#include "app/l10n/localization.h"

#include <QCoreApplication>

#include "app/l10n/font_manager.h"
#include "app/l10n/language.h"
#include "platform/assets.h"

Localization::Localization() : QTranslator(qApp), mainLanguage(Language::kNames[Language::Japanese]) {
    setObjectName("Localization");
    for (const QString& file : Assets::List("text")) {
        for (QStringList& row : Assets::ReadTable(file)) {
            const QString key = row.takeFirst();
            // The key is taken off first, so the columns left line up with Language::kNames. A key
            // that comes again replaces the earlier row.
            rows.insert(key, row.replaceInStrings("\\n", "\n"));
        }
    }
}

Localization& Localization::Instance() {
    // Built and installed once, on first use, which must come after the application object exists,
    // as that becomes its parent.
    static auto* const table = [] {
        auto* made = new Localization;
        QCoreApplication::installTranslator(made);
        return made;
    }();
    return *table;
}

bool Localization::Initialize(const QString& language) {
    Localization& table = Instance();
    table.mainLanguage = language;
    for (const auto& [key, text] : table.bindings) {
        // A view that has been destroyed leaves a null pointer here until the next binding clears
        // it out.
        if (!text) continue;
        text->SetText(GetText(key));
        FontManager::SetFont(text);
    }
    emit table.languageChanged();
    return true;
}

QString Localization::WhyNotWritten(const std::optional<WholeFile::Fault>& fault) {
    if (fault && fault->IsFull()) return GetText("storage.full");
    if (fault && fault->IsRefused()) return GetText("storage.refused");
    return GetText("storage.failed").arg(fault ? fault->reason : QString("?"));
}

// A missing key gives an empty row, and a row too short for the language gives an empty text.
QString Localization::GetText(const QString& key) { return Data().value(key).value(GetLanguageIndex(), ""); }

void Localization::SetLocalizationText(const QString& key, TextView* text, const QString& language) {
    if (!text || key.isEmpty()) return;
    auto& bindings = Instance().bindings;
    // A text keeps one binding; with two, a change of language would write both keys and leave the
    // later one.
    std::erase_if(bindings,
                  [text](const KeyAndUGUIText& binding) { return !binding.text || binding.text == text; });
    bindings.push_back({key, text});
    text->SetText(Data().value(key).value(GetLanguageIndex(language), ""));
}

QStringList Localization::Languages() { return {Language::kNames.begin(), Language::kNames.end()}; }

int Localization::GetLanguageIndex(const QString& language) {
    const auto column = std::find(Language::kNames.begin(), Language::kNames.end(), language);
    return column == Language::kNames.end() ? 0 : static_cast<int>(column - Language::kNames.begin());
}

QString Localization::translate(const char* context, const char* key, const char*, int) const {
    // Qt asks for its own texts with a context; a null answer leaves them alone.
    return context ? QString() : GetText(key);
}

#include "moc_localization.cpp"
