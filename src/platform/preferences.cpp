#include "platform/preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QTimer>
#include <cmath>
#include <variant>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"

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

std::optional<Values> Decode(const QByteArray& bytes) {
    const QJsonObject file = QJsonDocument::fromJson(bytes).object();
    Values values;
    const auto read = [&](const char* section, auto convert) {
        const QJsonObject entries = file[section].toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            values.insert(entry.key(), convert(entry.value()));
        }
        return file[section].isObject();
    };
    const bool whole = read("int", [](QJsonValue value) { return value.toInt(); }) &&
                       read("float", [](QJsonValue value) { return static_cast<float>(value.toDouble()); }) &&
                       read("string", [](QJsonValue value) { return value.toString(""); });
    return whole ? std::optional(values) : std::nullopt;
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

bool Preferences::Flush() {
    if (store.committing || !store.changed || store.path.isEmpty()) return true;
    QSaveFile file(store.path);
    const QByteArray bytes = Encode(store.values);
    if (file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(bytes) == bytes.size() && file.commit()) {
        store.changed = false;
        std::erase_if(store.writeListeners, [](const auto& listener) { return listener.expired(); });
        for (const auto& listener : std::vector(store.writeListeners)) {
            if (const auto heard = listener.lock()) (*heard)();
        }
        return true;
    }
    Log::Error(QString("The preferences could not be written to %1: %2").arg(store.path, file.errorString()));
    return false;
}

bool Preferences::Commit(const std::function<void()>& changes) {
    QScopedValueRollback undo(store.values);
    {
        const QScopedValueRollback holdFlushes(store.committing, true);
        changes();
    }
    if (!Flush()) return false;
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
    StoredKeys::Declare({this->key, {}, StoredKeys::Kind::Time, 0, 0, [this] {
                             const DateTime now = Clock::Now();
                             const std::optional<DateTime> time = Read(now);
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
    StoredKeys::Declare({this->key, {}, StoredKeys::Kind::List, 0, 0, [this] {
                             const qsizetype ids = Ids().size();
                             return Preference<QString>::Get().split('_', Qt::SkipEmptyParts).size() == ids;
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
