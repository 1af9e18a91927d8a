/*
 * Format and MarkupToStyledText both run on Rewritten, which walks a text once from match to match
 * and treats the matches and the stretches between them with separate functions. What it has
 * written is not searched again, so escaping leaves the new tags alone. OneLine works on its own
 * copy of the text.
 */
#include "platform/string_extensions.h"

#include <QRegularExpression>

namespace {

// `text` with every match of `pattern` replaced by what `onMatch` makes of it, and the rest by `between`.
QString Rewritten(const QString& text, const QRegularExpression& pattern, auto onMatch, auto between) {
    QString result("");
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += between(text.mid(done, match.capturedStart() - done)) + onMatch(match);
        done = match.capturedEnd();
    }
    return result + between(text.mid(done));
}

}  // namespace

QString StringExtensions::Format(const QString& pattern, const QStringList& values) {
    static const QRegularExpression place(R"(\{(\d+)\})");
    const auto fill = [&](const auto& match) {
        // A place without a value stays as written: "{2}" with two values remains "{2}".
        return values.value(match.captured(1).toInt(), match.captured());
    };
    return Rewritten(pattern, place, fill, std::identity());
}

QString StringExtensions::MarkupToStyledText(const QString& markup) {
    static const QRegularExpression tag(R"re(<color="?(#?\w+)"?>|</color>|</?[bi]>)re");
    const auto translate = [](const QRegularExpressionMatch& match) {
        QString color = match.captured(1);
        // No colour was captured, so this is a closing colour tag, which becomes a closing font
        // tag, or a bold or italic one, which has nothing to replace.
        if (color.isEmpty()) return match.captured().replace("color", "font");
        // The markup puts a colour's alpha last, Qt first.
        if (color.startsWith('#') && color.size() == 9) color = '#' + color.right(2) + color.mid(1, 6);
        return QString("<font color=\"%1\">").arg(color);
    };
    const auto escape = [](const QString& text) {
        // Escaping comes first, or it would also escape the breaks and hard spaces put in here.
        return text.toHtmlEscaped().replace('\n', "<br>").replace("  ", "&nbsp; ");
    };
    return Rewritten(markup, tag, translate, escape);
}

QString StringExtensions::OneLine(QString text) {
    static const QRegularExpression lineBreak("\\R");
    text.replace(lineBreak, " ");
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) c = ' ';
    }
    return text;
}
