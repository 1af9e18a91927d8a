#pragma once

#include <QStringList>

namespace StringExtensions {

// Cuts `text` into pieces of `count` characters; the last may be shorter. `count` is positive.
inline QStringList SubstringAtCount(const QString& text, int count) {
    QStringList pieces;
    for (qsizetype start = 0; start < text.size(); start += count) pieces.append(text.mid(start, count));
    return pieces;
}

// Fills the places "{0}", "{1}", ... of `pattern` with texts or numbers. What is filled in is never searched
// for places itself.
QString Format(const QString& pattern, const QStringList& values);

template <typename... Values>
QString Format(const QString& pattern, const Values&... values) {
    const auto text = []<typename T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return QString::number(value);
        } else {
            return QString(value);
        }
    };
    return Format(pattern, QStringList{text(values)...});
}

// `text` on one line and without control characters, as the export writes a name: a line break becomes a
// space, and so does each other control character. Every row that shows a name from the server shows it so.
QString OneLine(QString text);

// Turns the tags <color=...>, <b> and <i> and line breaks into Qt's styled text and escapes all else.
QString MarkupToStyledText(const QString& markup);

}  // namespace StringExtensions
