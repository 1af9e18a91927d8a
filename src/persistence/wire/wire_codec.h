#pragma once

#include <array>
#include <utility>

#include "persistence/wire/message_pack.h"
#include "persistence/wire/wire_record.h"

// The one mapping of records to MessagePack: a record is an array whose element i is its field i. Elements
// beyond the last field are skipped, and fields beyond the last element become zero, whatever their default.
// A std::tuple, such as the arguments of a call, maps like a record.
namespace Wire {

template <typename T>
concept Record = requires(T record) {
    record.WireFields();
};

template <typename T>
struct Codec;

template <typename T>
void Write(Writer& writer, const T& value) {
    Codec<T>::Write(writer, value);
}

template <typename T>
T Read(const Value& value) {
    return Codec<T>::Read(value);
}

template <typename T>
QByteArray Pack(const T& value) {
    Writer writer;
    Write(writer, value);
    return writer.bytes;
}

// Throws Error when the bytes are no T. Nil is none only to a std::optional.
template <typename T>
T Unpack(const QByteArray& bytes) {
    return Read<T>(Value::Parse(bytes));
}

template <>
struct Codec<bool> {
    static void Write(Writer& writer, bool value) { writer.Bool(value); }
    static bool Read(const Value& value) { return value.Bool(); }
};

template <>
struct Codec<float> {
    static void Write(Writer& writer, float value) { writer.Float(value); }
    static float Read(const Value& value) { return value.Float(); }
};

template <>
struct Codec<QString> {
    static void Write(Writer& writer, const QString& value) { writer.Text(value); }
    static QString Read(const Value& value) { return value.Text(); }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Write(Writer& writer, T value) { writer.Integer(value); }
    static T Read(const Value& value) {
        const std::int64_t number = value.Integer();
        if (!std::in_range<T>(number)) throw Error("integer out of range");
        return static_cast<T>(number);
    }
};

// Any 32-bit value is let through, so an enumeration must name its underlying type.
template <typename T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Write(Writer& writer, T value) { writer.Integer(static_cast<std::int32_t>(value)); }
    static T Read(const Value& value) { return static_cast<T>(Wire::Read<std::int32_t>(value)); }
};

template <typename T>
struct Codec<Unused<T>> {
    static void Write(Writer& writer, Unused<T>) { Wire::Write(writer, T{}); }
    static Unused<T> Read(const Value&) { return {}; }
};

template <typename T>
struct Codec<std::optional<T>> {
    static void Write(Writer& writer, const std::optional<T>& value) {
        value ? Wire::Write(writer, *value) : writer.Nil();
    }
    static std::optional<T> Read(const Value& value) {
        return value.IsNil() ? std::nullopt : std::optional(Wire::Read<T>(value));
    }
};

// A row that is nil is left out, since no reader has a use for it.
template <typename T>
struct Codec<List<T>> {
    static void Write(Writer& writer, const List<T>& list) {
        list.IsNil() ? writer.Nil() : writer.ArrayOf(list.size());
        for (const T& row : list) Wire::Write(writer, row);
    }
    static List<T> Read(const Value& value) {
        if (value.IsNil()) return {};
        constexpr bool mayBeAbsent = Record<T> && !std::is_base_of_v<ValueRecord, T>;
        QList<T> rows;
        for (qsizetype index = 0; index < value.Size(); ++index) {
            if (const Value row = value.At(index); !(mayBeAbsent && row.IsNil()))
                rows.append(Wire::Read<T>(row));
        }
        return rows;
    }
};

template <typename... Fields>
struct Codec<std::tuple<Fields...>> {
    static void Write(Writer& writer, const std::tuple<Fields...>& fields) {
        writer.ArrayOf(sizeof...(Fields));
        std::apply([&](const auto&... field) { (Wire::Write(writer, field), ...); }, fields);
    }
    static auto Read(const Value& value) {
        if (value.IsNil()) throw Error("typecode is null, struct not supported");
        const qsizetype size = value.Size();
        qsizetype key = 0;
        const auto next = [&]<typename T>(std::type_identity<T>) {
            return key < size ? Wire::Read<T>(value.At(key++)) : T{};
        };
        // Braces run their initialisers in order.
        return std::tuple<std::remove_cvref_t<Fields>...>{
            next(std::type_identity<std::remove_cvref_t<Fields>>())...};
    }
};

template <Record T>
struct Codec<T> {
    static_assert(DeclaresItsSecrets<T>(), "a field that holds a user id is missing from WIRE_SECRETS");
    static_assert(DeclaresItsNeeds<T>(), "WIRE_NEEDED names a field that the record does not have");

    static void Write(Writer& writer, const T& record) { Wire::Write(writer, record.WireFields()); }
    static T Read(const Value& value) {
        T record{};
        record.WireFields() = Codec<decltype(record.WireFields())>::Read(value);
        if constexpr (requires { T::WireNeededNames(); }) {
            // A reply that names its error fails on it, and needs nothing more.
            if constexpr (requires { record.error; }) {
                if (!record.error.isEmpty()) return record;
            }
            static const std::vector<std::string_view> fields = SplitNames(T::WireFieldNames());
            for (const std::string_view needed : NeededNames<T>()) {
                const auto key = std::ranges::find(fields, needed) - fields.begin();
                if (key >= value.Size() || value.At(key).IsNil())
                    throw Error("the reply lacks " + std::string(needed) + ", which its call acts on");
            }
        }
        return record;
    }
};

// What the log must not show of a T, as its record declarations tell: their WIRE_SECRETS, wherever the
// records lie within T.
template <typename T>
Mask MaskOf();

namespace Secrets {

template <typename T>
struct Of {
    static Mask Get() { return {}; }
};

template <typename T>
struct Of<std::optional<T>> {
    static Mask Get() { return MaskOf<T>(); }
};

template <typename T>
struct Of<List<T>> {
    static Mask Get() {
        Mask row = MaskOf<T>();
        return row.HidesNothing() ? Mask() : Mask{.rows = std::make_shared<const Mask>(std::move(row))};
    }
};

// Fields that `secret` tells apart by their key.
template <typename Fields>
Mask OfFields(const auto& secret) {
    Mask mask;
    [&]<std::size_t... Key>(std::index_sequence<Key...>) {
        (mask.elements.push_back(secret(Key)
                                     ? Mask{.whole = true}
                                     : MaskOf<std::remove_cvref_t<std::tuple_element_t<Key, Fields>>>()),
         ...);
    }
    (std::make_index_sequence<std::tuple_size_v<Fields>>());
    while (!mask.elements.empty() && mask.elements.back().HidesNothing()) mask.elements.pop_back();
    return mask;
}

template <typename... Fields>
struct Of<std::tuple<Fields...>> {
    static Mask Get() {
        return OfFields<std::tuple<Fields...>>([](std::size_t) { return false; });
    }
};

template <Record T>
struct Of<T> {
    static Mask Get() {
        static constexpr auto kNames = [] {
            std::array<bool, std::tuple_size_v<decltype(std::declval<T&>().WireFields())>> secret{};
            const std::vector<std::string_view> names = SplitNames(T::WireFieldNames());
            for (std::size_t key = 0; key < secret.size() && key < names.size(); ++key)
                secret[key] = IsSecret<T>(names[key]);
            return secret;
        }();
        return OfFields<decltype(std::declval<T&>().WireFields())>(
            [](std::size_t key) { return kNames[key]; });
    }
};

}  // namespace Secrets

template <typename T>
Mask MaskOf() {
    return Secrets::Of<T>::Get();
}

}  // namespace Wire
