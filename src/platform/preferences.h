#pragma once

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/date_time.h"
#include "platform/whole_file.h"

// The key-value store of settings and progress. Reads come from memory; a value of another type reads as
// the fallback, and so does one of the wrong kind in the file (such as a text or a fraction where a whole
// number belongs), which is logged. The store flushes itself shortly after a change. Until Open it lives in
// memory only.
// Main thread only.
namespace Preferences {

// An unreadable file is set aside under another name and the store starts empty. Then it tries whether the
// store could be written, which changes no file.
void Open(const QString& path);
// Flushes, then forgets the file and every value.
void Close();
// Reads the values of the file at `path` and leaves it alone: nothing is ever written there, as for a profile
// that another game holds. An unreadable file reads as none.
void OpenToRead(const QString& path);

int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = "");

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

bool HasKey(const QString& key);
QStringList Keys();
// Whether this is the first time since the store was opened that `what` is told of: how a damage that every
// read meets is logged once a run.
bool FirstToSay(const QString& what);
void DeleteKey(const QString& key);
void DeleteAll();

// Replaces the file in one step. A failure keeps the old file whole and the changes in memory, which the next
// change writes again, and returns false; the first failure of a spell is logged. Whoever drops the answer
// stores only a mark whose loss the next start mends, and says so on that line; whatever a player earns,
// pays, claims or chooses goes through Kept::Commit.
[[nodiscard]] bool Flush();  // true once every change so far is durable, as Commit answers
// Why the last write failed, while no later one has succeeded.
std::optional<WholeFile::Fault> WriteFault();
// Tries now, as Open does, whether the store could be written, which changes no file: for what must not begin
// unless it can be kept. A failure is the fault at opening too, and the title says so once.
[[nodiscard]] bool CouldWrite();
// Why the store could not be written when Open tried it, while no write has succeeded since; none at the
// second call, so that it is told once.
std::optional<WholeFile::Fault> TakeFaultAtOpening();
// Where a copy of the file was kept when Open found it damaged, and read what stood whole of it; none at the
// second call, so that it is told once.
std::optional<QString> TakeDamageAtOpening();

// Makes all of `changes` durable together or none of them: flushes inside are held back, and an exception
// (which is thrown on) or a failed write (false, with a line in the log each time) takes the changes back.
// A commit answers for its own change alone: it writes what it sets over what the file holds, so the changes
// that wait for the next flush neither go with it nor make it fail, and where every value it sets already
// holds on the file, nothing is written and it answers true. Within a commit, a commit is part of it.
[[nodiscard]] bool Commit(const std::function<void()>& changes);

// Hears each time the file has been replaced, while the token lives: how tests stop a process between two
// writes.
[[nodiscard]] std::shared_ptr<void> ListenToWrites(std::function<void()> listener);

}  // namespace Preferences

// One stored value: its type, key and default together. A bool is stored as 1 or 0 and only 1 is true.
//     inline const Preference<QString> UserName{"RankingUserNameSave"};
template <typename T>
struct Preference {
    QString key;
    T fallback{};

    T Get() const {
        if constexpr (std::is_same_v<T, QString>) {
            return Preferences::GetString(key, fallback.isNull() ? QString("") : fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return Preferences::GetFloat(key, fallback);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Preferences::GetInt(key, fallback) == 1;
        } else {
            return Preferences::GetInt(key, fallback);
        }
    }

    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, QString>) {
            Preferences::SetString(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Preferences::SetFloat(key, value);
        } else {
            Preferences::SetInt(key, value);
        }
    }

    // The same stored number, read as on or off.
    Preference<bool> AsSwitch() const { return {key, fallback == 1}; }

    bool Exists() const { return Preferences::HasKey(key); }
    void Delete() const { Preferences::DeleteKey(key); }
};

// ---- Declared ranges
//
// Every stored number that prices, counts, gates or locks something is declared with its range, and every
// read goes through it, so that a damaged store cannot turn a value against the player. The declarations
// list themselves here, which is how a test damages every one of them. The list holds copies, never the
// declarations themselves, and a declaration made as a local stays off it (`StoredKeys::Unlisted`).

// How a stored number outside its range reads: as the nearest end, as the default, or as the low end (a
// flag that grants something, which only 1 sets, reads any other number as not set).
enum class OutOfRange { Nearest, Default, Low };

template <typename T>
struct Range {
    T low{}, high{};
};

namespace StoredKeys {

enum class Kind { Number, Time, List };
// Makes a declaration that does not list itself: a member of a family, or a local.
struct Unlisted {};
struct Declared {
    QString key;     // the key, or for a family the key of its first member
    QString family;  // the family's prefix, or empty
    Kind kind = Kind::Number;
    double low = 0, high = 0;            // of a number
    std::function<bool()> readsInRange;  // whether the stored value reads within the declaration
};

void Declare(Declared declared);
const QList<Declared>& All();
// Whether `key` is one of the declared keys, or a member of a declared family.
bool IsDeclared(const QString& key);
// Whether `key` is `prefix` followed by `indices` whole numbers joined by "_".
bool IsMemberOf(const QString& key, const QString& prefix, int indices);

}  // namespace StoredKeys

// A stored int or float with its range. A read lies within it whatever the store holds: a value outside
// reads as the nearest end, or as the default where `outside` says so, and a float that is no finite
// number reads as the default. A declaration at namespace scope lists itself; the members of a family do not.
//     inline const BoundedPreference PriceHint{"PriceHintSave", 5, {0, 9999}, OutOfRange::Default};
template <typename T>
struct RangedPreference : private Preference<T> {
    using Preference<T>::key;
    using Preference<T>::fallback;
    using Preference<T>::AsSwitch;
    using Preference<T>::Exists;
    using Preference<T>::Delete;

    Range<T> range;
    OutOfRange outside = OutOfRange::Nearest;

    using Unlisted = StoredKeys::Unlisted;
    RangedPreference(Unlisted, QString key, T fallback, Range<T> range,
                     OutOfRange outside = OutOfRange::Nearest)
        : Preference<T>{std::move(key), fallback}, range(range), outside(outside) {}
    RangedPreference(QString key, T fallback, Range<T> range, OutOfRange outside = OutOfRange::Nearest)
        : RangedPreference(Unlisted(), std::move(key), fallback, range, outside) {
        StoredKeys::Declare(
            {this->key, {}, StoredKeys::Kind::Number, double(range.low), double(range.high), [self = *this] {
                 return self.Holds(self.Get());
             }});
    }

    bool Holds(T value) const { return value >= range.low && value <= range.high; }  // false for NaN
    // What a stored `value` reads as.
    T Read(T value) const {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return fallback;
        }
        if (Holds(value)) return value;
        if (outside == OutOfRange::Default) return fallback;
        if (outside == OutOfRange::Low) return range.low;
        return value < range.low ? range.low : range.high;
    }
    T Get() const { return Read(Preference<T>::Get()); }
    // Stores `value` as it reads, so that what is written is what is read back.
    void Set(const T& value) const { Preference<T>::Set(Read(value)); }
};

using BoundedPreference = RangedPreference<int>;

// A family of stored numbers that share one range, whose keys are a prefix and their indices joined by "_".
template <typename T, typename... Indices>
struct RangedFamily {
    const char* prefix;
    T fallback;
    Range<T> range;
    OutOfRange outside = OutOfRange::Nearest;

    RangedFamily(const char* prefix, T fallback, Range<T> range, OutOfRange outside = OutOfRange::Nearest)
        : prefix(prefix), fallback(fallback), range(range), outside(outside) {
        StoredKeys::Declare({At(Indices(1)...).key, prefix, StoredKeys::Kind::Number, double(range.low),
                             double(range.high), [family = *this] {
                                 return std::ranges::all_of(family.MemberKeys(), [&](const QString& key) {
                                     const RangedPreference<T> member = family.Member(key);
                                     return member.Holds(member.Get());
                                 });
                             }});
    }

    // The first member and every member that the store holds.
    QStringList MemberKeys() const {
        QStringList keys{At(Indices(1)...).key};
        for (const QString& key : Preferences::Keys()) {
            if (StoredKeys::IsMemberOf(key, prefix, sizeof...(Indices)) && key != keys.front()) keys << key;
        }
        return keys;
    }
    RangedPreference<T> Member(const QString& key) const {
        return {typename RangedPreference<T>::Unlisted(), key, fallback, range, outside};
    }

    RangedPreference<T> At(Indices... indices) const {
        return Member(prefix + QStringList{QString::number(indices)...}.join('_'));
    }

    struct Load {
        const RangedFamily* family;
        T operator()(Indices... indices) const { return family->At(indices...).Get(); }
    };
    struct Record {
        const RangedFamily* family;
        void operator()(Indices... indices, const T& value) const { family->At(indices...).Set(value); }
    };
};

// Declares the family `load##Family` with `load(indices...)` and `record(indices..., value)`, as
// INDEXED_PREFERENCE does; the type of the value precedes those of the indices.
#define RANGED_FAMILY(load, record, prefix, fallback, range, ...) \
    RANGED_FAMILY_READ(load, record, prefix, fallback, range, OutOfRange::Nearest, __VA_ARGS__)
// The same, with the reading of a number outside the range.
#define RANGED_FAMILY_READ(load, record, prefix, fallback, range, outside, ...)            \
    inline const RangedFamily<__VA_ARGS__> load##Family{prefix, fallback, range, outside}; \
    inline constexpr RangedFamily<__VA_ARGS__>::Load load{&load##Family};                  \
    inline constexpr RangedFamily<__VA_ARGS__>::Record record{&load##Family};
// A family of flags that grant something: 1 is set, any other number reads as 0.
#define FLAG_FAMILY(load, record, prefix, ...) \
    RANGED_FAMILY_READ(load, record, prefix, 0, (Range<int>{0, 1}), OutOfRange::Low, __VA_ARGS__)

// A switch of 1 or 0 that lists itself, for a key that is only ever read as on or off.
Preference<bool> DeclaredSwitch(const QString& key, bool fallback = false);

// A stored moment that a cool-down or a lock counts from, written by DateTime::ToString. One that lies after
// `now` reads as `now`, so that no wait is ever longer than the rule's own, and stays as it is stored: only
// the rule that counts from it writes it, and a clock set back never moves it earlier. A text that does not
// read is no moment. It lists itself.
struct StoredTime : Preference<QString> {
    explicit StoredTime(QString key);
    StoredTime(StoredKeys::Unlisted, QString key) : Preference<QString>{std::move(key)} {}

    std::optional<DateTime> Read(const DateTime& now) const;
};

// A stored list of ids, each followed by "_". A piece that is no id (a whole number from 0) is dropped on
// reading, which rewrites the list and logs one line. It lists itself.
struct StoredIdList : private Preference<QString> {
    using Preference<QString>::key;
    using Preference<QString>::Exists;
    using Preference<QString>::Delete;
    using Preference<QString>::Set;

    explicit StoredIdList(QString key);
    StoredIdList(StoredKeys::Unlisted, QString key) : Preference<QString>{std::move(key)} {}

    QList<int> Ids() const;
    // The list as read, in its stored form.
    QString Get() const;
    bool Contains(int id) const { return Ids().contains(id); }
    void Append(int id) const;
};
