/*
 * Turns bytes into printable text by raw DEFLATE and then Base64, and back by the reverse. Both
 * directions share Pump, which takes zlib's step function and a stream that its caller sets up and
 * ends.
 */
#include "persistence/wire/string_format.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QScopeGuard>
#include <array>

namespace {

// Negative window bits leave out zlib's header and checksum; both directions must agree on this.
constexpr int kRawDeflate = -MAX_WBITS;
constexpr int kDefaultMemoryLevel = 8;

// Feeds all of `input` through deflate or inflate.
QByteArray Pump(z_stream& stream, int (*step)(z_streamp, int), const QByteArray& input) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());
    QByteArray output;
    std::array<char, 4096> piece;
    int status = Z_OK;
    // A full piece may mean that more output waits: 5000 bytes take two rounds, 4096 and then 904.
    // Input cut short ends the loop without Z_STREAM_END, and so throws.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = step(&stream, Z_FINISH);
        output.append(piece.data(), piece.size() - stream.avail_out);
    } while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0);
    if (status != Z_STREAM_END) throw Wire::Error("not a whole DEFLATE stream");
    return output;
}

}  // namespace

QString StringFormat::BytesToString(const QByteArray& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflate, kDefaultMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    // Frees zlib's state even when Pump throws.
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });
    return Pump(stream, deflate, bytes).toBase64();
}

QByteArray StringFormat::StringToBytes(const QString& text) {
    const auto deflated =
        QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (!deflated) throw Wire::Error("not Base64");
    z_stream stream{};
    inflateInit2(&stream, kRawDeflate);
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    return Pump(stream, inflate, *deflated);
}
