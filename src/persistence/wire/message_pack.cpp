/*
 * Parses MessagePack bytes into values, writes such bytes, and renders values as JSON with chosen
 * parts masked. Parse builds the whole object tree once; a Value points into that tree and shares
 * its ownership, so an element got through At may outlive the Value it came from. Accessors check
 * the stored type before they read the union and throw Wire::Error on a mismatch. Writer appends
 * to one byte array, so the order of its calls is the order on the wire.
 */
#include "persistence/wire/message_pack.h"

#include <QtEndian>
#include <bit>
#include <sstream>

#define MSGPACK_NO_BOOST
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "platform/log.h"

namespace {

// Bounds the recursion of Render too, which follows the nesting that Parse let through.
constexpr std::size_t kDeepestNesting = 16;
constexpr char kFloat32 = '\xCA';

using Type = msgpack::type::object_type;

// The header knows the library's type only as void. The cast holds because Parse and At store
// nothing but msgpack objects.
const msgpack::object& Object(const std::shared_ptr<const void>& object) {
    return *static_cast<const msgpack::object*>(object.get());
}

const auto& Expect(const msgpack::object& object, Type type, const std::string& form) {
    if (object.type != type) throw Wire::Error("expected " + form);
    return object.via;
}

void Render(std::ostream& json, const msgpack::object& object, const Wire::Mask& hidden) {
    if (hidden.whole) {
        json << '"' << Log::kMask << '"';
        return;
    }
    if (hidden.HidesNothing() || object.type != Type::ARRAY) {
        json << object;
        return;
    }
    json << '[';
    for (std::size_t index = 0;
         const msgpack::object& element : std::span(object.via.array.ptr, object.via.array.size)) {
        if (index > 0) json << ',';
        // `rows` wins over `elements`. Elements past the mask's end show in full: with elements
        // {nothing, whole}, [7,"abc","Ann"] keeps 7 and "Ann" and hides "abc".
        if (hidden.rows) {
            Render(json, element, *hidden.rows);
        } else if (index < hidden.elements.size()) {
            Render(json, element, hidden.elements[index]);
        } else {
            json << element;
        }
        ++index;
    }
    json << ']';
}

struct Appender {
    QByteArray& bytes;
    void write(const char* data, std::size_t size) { bytes.append(data, static_cast<qsizetype>(size)); }
};

void Append(QByteArray& bytes, auto pack) {
    Appender stream{bytes};
    pack(msgpack::packer<Appender>(stream));
}

}  // namespace

namespace Wire {

Value Value::Parse(const QByteArray& bytes) try {
    // Every element takes at least one byte, so no honest count exceeds the size.
    const auto size = static_cast<std::size_t>(bytes.size());
    const msgpack::unpack_limit limit(size, size, size, size, size, kDeepestNesting);
    std::size_t read = 0;
    // Given no reference function, the library copies texts into the message's own memory, so the
    // result does not need `bytes` to stay alive.
    const auto message = std::make_shared<msgpack::object_handle>(
        msgpack::unpack(bytes.constData(), size, read, nullptr, nullptr, limit));
    // Bytes after the value are a reply that is not what it says, such as two run together.
    if (read != size) throw Error(QString("%1 bytes after the value").arg(size - read).toStdString());
    return Value({message, &message->get()});
} catch (const msgpack::unpack_error& error) {
    throw Error(std::string("not MessagePack: ") + error.what());
}

bool Value::IsNil() const { return Object(object).is_nil(); }
bool Value::Bool() const { return Expect(Object(object), Type::BOOLEAN, "a boolean").boolean; }

std::int64_t Value::Integer() const {
    const msgpack::object& value = Object(object);
    // The library holds non-negative numbers as unsigned. One above the int64 maximum falls
    // through to Expect, which throws since its type is not NEGATIVE_INTEGER.
    if (value.type == Type::POSITIVE_INTEGER && std::in_range<std::int64_t>(value.via.u64)) {
        return static_cast<std::int64_t>(value.via.u64);
    }
    return Expect(value, Type::NEGATIVE_INTEGER, "an integer").i64;
}

float Value::Float() const {
    const msgpack::object& value = Object(object);
    const bool isFloat = value.type == Type::FLOAT32 || value.type == Type::FLOAT64;
    // The library widens a FLOAT32 to double, so f64 serves both types.
    return isFloat ? static_cast<float>(value.via.f64) : static_cast<float>(Integer());
}

QString Value::Text() const {
    if (IsNil()) return {};
    const msgpack::object_str& text = Expect(Object(object), Type::STR, "a text").str;
    // An empty text must not become null, which Writer::Text would write back as nil.
    return text.size == 0 ? QString("") : QString::fromUtf8(text.ptr, text.size);
}

qsizetype Value::Size() const { return Expect(Object(object), Type::ARRAY, "an array").array.size; }

Value Value::At(qsizetype index) const {
    // Size throws for anything but an array, so via.array is read below only from an array.
    if (index < 0 || index >= Size()) throw Error("no such element");
    return Value({object, Object(object).via.array.ptr + index});
}

QString Value::ToJson(const Mask& hidden) const {
    std::ostringstream json;
    Render(json, Object(object), hidden);
    return QString::fromStdString(json.str());
}

void Writer::Nil() {
    Append(bytes, [](auto packer) { packer.pack_nil(); });
}
void Writer::Bool(bool value) {
    Append(bytes, [&](auto packer) { value ? packer.pack_true() : packer.pack_false(); });
}
void Writer::Integer(std::int64_t value) {
    Append(bytes, [&](auto packer) { packer.pack_int64(value); });
}
// Writes the header alone; the caller must follow it with exactly `count` values.
void Writer::ArrayOf(qsizetype count) {
    Append(bytes, [&](auto packer) { packer.pack_array(count); });
}

// By hand, since the library writes a whole number as an integer.
void Writer::Float(float value) {
    // For example, 1.0f has the bits 3F800000 and goes out as CA 3F 80 00 00.
    const auto bigEndian =
        std::bit_cast<std::array<char, sizeof value>>(qToBigEndian(std::bit_cast<quint32>(value)));
    bytes.append(kFloat32).append(bigEndian.data(), bigEndian.size());
}

void Writer::Text(const QString& text) {
    if (text.isNull()) return Nil();
    const QByteArray utf8 = text.toUtf8();
    Append(bytes,
           [&](auto packer) { packer.pack_str(utf8.size()).pack_str_body(utf8.constData(), utf8.size()); });
}

}  // namespace Wire
