#pragma once

#include <QHash>
#include <QPointer>
#include <QTranslator>

#include "platform/views/text_view.h"
#include "platform/whole_file.h"

// The text table: the files of assets/text/, one row a key and one column a language. It is also the
// translator behind QML's qsTrId, so every caption follows a change of language by itself.
class Localization : public QTranslator {
    Q_OBJECT

public:
    static Localization& Instance();

    // Switches to the named column and rewrites all that is bound.
    static bool Initialize(const QString& language);

    // Empty for a key that the table lacks.
    static QString GetText(const QString& key);
    static QString GetText(int key) { return GetText(QString::number(key)); }

    // Why the game could not write to the device, told to the player: the storage is full, refuses, or fails
    // with the system's reason.
    static QString WhyNotWritten(const std::optional<WholeFile::Fault>& fault);

    // Writes the key's text into `text`, now and at each change of language. `language` holds only for now.
    static void SetLocalizationText(const QString& key, TextView* text,
                                    const QString& language = CurrentLanguage());

    static const QHash<QString, QStringList>& Data() { return Instance().rows; }
    static QString CurrentLanguage() { return Instance().mainLanguage; }
    static QStringList Languages();
    // 0 for a name that is no column's.
    static int GetLanguageIndex(const QString& language = CurrentLanguage());

    QString translate(const char* context, const char* key, const char* comment, int count) const override;
    bool isEmpty() const override { return false; }

signals:
    void languageChanged();

private:
    struct KeyAndUGUIText {
        QString key;
        QPointer<TextView> text;
    };

    Localization();

    QHash<QString, QStringList> rows;
    QString mainLanguage;
    std::vector<KeyAndUGUIText> bindings;
};
