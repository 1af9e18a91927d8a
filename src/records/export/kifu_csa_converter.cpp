/*
 * Exports a record's text as a new Shift_JIS file. WriteGroup completes the last line, picks a
 * free numbered name, converts the text and creates the file. The helpers report failure by
 * throwing std::runtime_error, which WriteGroup logs and turns into false.
 */
#include "records/export/kifu_csa_converter.h"

#include <iconv.h>

#include <QDir>
#include <QScopeGuard>
#include <stdexcept>

#include "platform/log.h"
#include "platform/whole_file.h"

namespace {

QString FreeName(const QDir& folder, const QString& prefix) {
    const QStringList taken = folder.entryList(QDir::Files);
    for (int number = 0;; ++number) {
        const QString name = prefix + QString::number(number);
        // A name counts as taken when any file name contains it, whatever the extension: Kifu0.kif
        // and Kifu1.csa lead to Kifu2, and Kifu10.kif alone rules out Kifu1. A folder that does
        // not exist yet lists nothing and gives 0.
        if (taken.filter(name).isEmpty()) return name;
    }
}

// Whole or not at all: an export killed half-way leaves no file beside the good ones.
void WriteNewFile(const QDir& folder, const QString& name, const QByteArray& bytes) {
    if (!folder.mkpath(".")) throw std::runtime_error("cannot make " + folder.path().toStdString());
    if (const auto fault = WholeFile::Create(folder.filePath(name), bytes))
        throw std::runtime_error(fault->reason.toStdString());
}

}  // namespace

QByteArray KifuCSAConverter::ToShiftJis(const QString& text) {
    const iconv_t converter = iconv_open("CP932", "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) throw std::runtime_error("no Shift_JIS here");
    const auto close = qScopeGuard([converter] { iconv_close(converter); });

    QByteArray bytes;
    // Converted one code point at a time, so that a failure costs only that character, and one
    // outside the BMP becomes a single "?" and not two.
    for (const char32_t character : text.toUcs4()) {
        QByteArray source = QString::fromUcs4(&character, 1).toUtf8();
        // CP932 takes at most two bytes for a character.
        char encoded[2];
        char* in = source.data();
        char* out = encoded;
        std::size_t inLeft = source.size(), outLeft = sizeof encoded;
        const bool held = iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1);
        bytes += held ? QByteArray(encoded, out - encoded) : "?";
    }
    return bytes;
}

bool KifuCSAConverter::WriteGroup(const QString& folder, const QString& prefix, const QString& text,
                                  const QString& extension) {
    try {
        // Every line of a record ends in CR LF, the last one too.
        const QString lines = text.endsWith('\n') ? text : text + "\r\n";
        WriteNewFile(folder, FreeName(folder, prefix) + extension, ToShiftJis(lines));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(QString("The record was not exported: %1").arg(error.what()));
        return false;
    }
}
