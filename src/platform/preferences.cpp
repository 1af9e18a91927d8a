#include "platform/preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QScopedValueRollback>
#include <QTimer>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/whole_file.h"

namespace {

using Value = std::variant<int, float, QString>;
using Values = QMap<QString, Value>;

constexpr std::chrono::milliseconds kFlushDelay{500};

struct Store {
    QString path;
    Values values;
    bool changed = false;
    bool flushDue = false;
    bool committing = false;
    // Why the last write failed, until one succeeds; what is logged once for each spell of failures.
    std::optional<WholeFile::Fault> writeFault;
    std::vector<std::weak_ptr<std::function<void()>>> writeListeners;
} store;

QByteArray Encode(const Values& values) {
    QJsonObject ints, floats, strings;
    for (const auto& [key, value] : values.asKeyValueRange()) {
        if (const auto* number = std::get_if<int>(&value)) ints.insert(key, *number);
        if (const auto* number = std::get_if<float>(&value)) floats.insert(key, *number);
        if (const auto* text = std::get_if<QString>(&value)) strings.insert(key, *text);
    }
    return QJsonDocument({{"int", ints}, {"float", floats}, {"string", strings}}).toJson();
}

using Json = nlohmann::json;

// A value of the int section is a JSON integer within 32 bits, written without fraction or exponent; one of
// the float section any number that a float holds; one of the string section a text. The literal's own form
// counts, which is why the file is read with a parser that keeps it.
std::optional<Value> IntOf(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto whole = value.get<std::uint64_t>();
        return whole <= std::uint64_t(std::numeric_limits<int>::max()) ? std::optional<Value>(int(whole))
                                                                       : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto whole = value.get<std::int64_t>();
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(whole);
}

std::optional<Value> FloatOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    const bool fits = std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
    return fits ? std::optional<Value>(float(number)) : std::nullopt;
}

std::optional<Value> TextOf(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

// None for a file that is no store. A value of the wrong kind for its section reads as absent, and the keys
// of all such values are logged in one line.
std::optional<Values> Decode(const QByteArray& bytes) {
    const Json file = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!file.is_object()) return std::nullopt;
    Values values;
    QStringList wrong;
    using Convert = std::optional<Value> (*)(const Json&);
    const std::pair<const char*, Convert> sections[]{{"int", IntOf}, {"float", FloatOf}, {"string", TextOf}};
    for (const auto& [section, convert] : sections) {
        const auto entries = file.find(section);
        if (entries == file.end() || !entries->is_object()) return std::nullopt;
        for (const auto& [key, stored] : entries->items()) {
            if (const auto value = convert(stored)) {
                values.insert(QString::fromStdString(key), *value);
            } else {
                wrong.append(
                    QString("%1 %2 = %3")
                        .arg(section, QString::fromStdString(key), QString::fromStdString(stored.dump())));
            }
        }
    }
    if (!wrong.isEmpty()) {
        Log::Error("The preferences hold values of the wrong kind, which read as absent: " +
                   Log::Cut(wrong.join(", "), 1000));
    }
    return values;
}

bool SetAside(const QString& path) {
    QString aside = path + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".unreadable" + QString::number(number);
    const bool moved = QFile::rename(path, aside);
    Log::Error(moved ? QString("The preferences are unreadable and were set aside as %1").arg(aside)
                     : QString("The preferences in %1 are unreadable; nothing will be saved").arg(path));
    return moved;
}

void NoteChange() {
    store.changed = true;
    if (store.path.isEmpty() || !qApp || std::exchange(store.flushDue, true)) return;
    QTimer::singleShot(kFlushDelay, qApp, [] {
        store.flushDue = false;
        Preferences::Flush();
    });
}

template <typename T>
T Get(const QString& key, const T& fallback) {
    const auto entry = store.values.constFind(key);
    const T* value = entry == store.values.cend() ? nullptr : std::get_if<T>(&*entry);
    return value ? *value : fallback;
}

void Set(const QString& key, const Value& value) {
    const auto entry = store.values.constFind(key);
    if (entry != store.values.cend() && *entry == value) return;
    store.values.insert(key, value);
    NoteChange();
}

}  // namespace

void Preferences::Open(const QString& path) {
    Close();
    store.path = path;
    QFile file(path);
    if (!file.exists()) return;
    if (const auto values = file.open(QFile::ReadOnly) ? Decode(file.readAll()) : std::nullopt) {
        store.values = *values;
    } else if (!SetAside(path)) {
        store.path.clear();
    }
}

void Preferences::Close() {
    Flush();
    store.writeFault.reset();
    store.path.clear();
    store.values.clear();
    store.changed = false;
}

int Preferences::GetInt(const QString& key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(const QString& key, float fallback) { return Get(key, fallback); }
QString Preferences::GetString(const QString& key, const QString& fallback) { return Get(key, fallback); }

void Preferences::SetInt(const QString& key, int value) { Set(key, value); }
void Preferences::SetFloat(const QString& key, float value) { Set(key, std::isfinite(value) ? value : 0.0f); }
void Preferences::SetString(const QString& key, const QString& value) {
    Set(key, value.isNull() ? QString("") : value);
}

bool Preferences::HasKey(const QString& key) { return store.values.contains(key); }
QStringList Preferences::Keys() { return store.values.keys(); }

void Preferences::DeleteKey(const QString& key) {
    if (store.values.remove(key)) NoteChange();
}

void Preferences::DeleteAll() {
    store.values.clear();
    NoteChange();
}

namespace {

// Writes the store. The first failure of a spell is logged, as is each commit's, which is taken back.
bool Write(bool commit) {
    if (store.committing || !store.changed || store.path.isEmpty()) return true;
    // What is stored stays whole until all of the new file is.
    if (const auto fault = WholeFile::Replace(store.path, Encode(store.values))) {
        if (commit) {
            Log::Error(QString("The preferences could not be written to %1: %2; the file keeps what it held, "
                               "and the change has been taken back")
                           .arg(store.path, fault->reason));
        } else if (!store.writeFault) {
            Log::Error(QString("The preferences could not be written to %1: %2; the file keeps what it held, "
                               "and the changes are kept to be written again")
                           .arg(store.path, fault->reason));
        }
        store.writeFault = fault;
        return false;
    }
    if (std::exchange(store.writeFault, std::nullopt)) {
        Log::Info(QString("The preferences have been written to %1 again").arg(store.path));
    }
    store.changed = false;
    std::erase_if(store.writeListeners, [](const auto& listener) { return listener.expired(); });
    for (const auto& listener : std::vector(store.writeListeners)) {
        if (const auto heard = listener.lock()) (*heard)();
    }
    return true;
}

}  // namespace

// A failure keeps the changes in memory, and the next change writes them all again.
bool Preferences::Flush() { return Write(false); }

std::optional<WholeFile::Fault> Preferences::WriteFault() { return store.writeFault; }

bool Preferences::Commit(const std::function<void()>& changes) {
    QScopedValueRollback undo(store.values);
    {
        const QScopedValueRollback holdFlushes(store.committing, true);
        changes();
    }
    if (!Write(true)) return false;
    undo.commit();
    return true;
}

std::shared_ptr<void> Preferences::ListenToWrites(std::function<void()> listener) {
    auto token = std::make_shared<std::function<void()>>(std::move(listener));
    store.writeListeners.push_back(token);
    return token;
}

namespace {

QList<StoredKeys::Declared>& Declarations() {
    static QList<StoredKeys::Declared> declarations;
    return declarations;
}

}  // namespace

void StoredKeys::Declare(Declared declared) { Declarations().append(std::move(declared)); }
const QList<StoredKeys::Declared>& StoredKeys::All() { return Declarations(); }

bool StoredKeys::IsDeclared(const QString& key) {
    return std::ranges::any_of(Declarations(), [&](const Declared& declared) {
        return declared.key == key || (!declared.family.isEmpty() && key.startsWith(declared.family));
    });
}

Preference<bool> DeclaredSwitch(const QString& key, bool fallback) {
    const Preference<bool> stored{key, fallback};
    StoredKeys::Declare({key, {}, StoredKeys::Kind::Number, 0, 1, [] { return true; }});
    return stored;
}

StoredTime::StoredTime(QString key) : Preference<QString>{std::move(key)} {
    StoredKeys::Declare({this->key, {}, StoredKeys::Kind::Time, 0, 0, [self = *this] {
                             const DateTime now = Clock::Now();
                             const std::optional<DateTime> time = self.Read(now);
                             return !time || *time <= now;
                         }});
}

std::optional<DateTime> StoredTime::Read(const DateTime& now) const {
    const std::optional<DateTime> time = DateTime::TryParse(Get());
    if (!time || *time <= now) return time;
    // Written back, so that the wait counts from now and not from each later reading.
    Log::Error(QString("The time %1 of %2 lies ahead, and is taken as now").arg(Get(), key));
    Set(now.ToString());
    return now;
}

StoredIdList::StoredIdList(QString key) : Preference<QString>{std::move(key)} {
    // Once read, the store holds nothing but ids.
    StoredKeys::Declare({this->key, {}, StoredKeys::Kind::List, 0, 0, [self = *this] {
                             const qsizetype ids = self.Ids().size();
                             const Preference<QString>& stored = self;
                             return stored.Get().split('_', Qt::SkipEmptyParts).size() == ids;
                         }});
}

QList<int> StoredIdList::Ids() const {
    const QString stored = Preference<QString>::Get();
    QList<int> ids;
    QStringList dropped;
    for (const QString& piece : stored.split('_', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int id = piece.toInt(&isNumber);
        if (isNumber && id >= 0) {
            ids.append(id);
        } else {
            dropped.append(piece);
        }
    }
    if (!dropped.isEmpty()) {
        Log::Error(QString("The list %1 holds pieces that are no ids, which are dropped: %2")
                       .arg(key, dropped.join(' ')));
        QString kept;
        for (const int id : ids) kept += QString::number(id) + '_';
        Preference<QString>::Set(kept);
    }
    return ids;
}

QString StoredIdList::Get() const {
    QString list;
    for (const int id : Ids()) list += QString::number(id) + '_';
    return list;
}

void StoredIdList::Append(int id) const { Preference<QString>::Set(Get() + QString::number(id) + '_'); }
