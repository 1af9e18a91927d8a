#include "platform/preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/stored_json.h"
#include "platform/whole_file.h"

namespace {

using Value = std::variant<int, float, QString>;
using Values = QMap<QString, Value>;
using Others = QMap<QString, QList<Value>>;

constexpr std::chrono::milliseconds kFlushDelay{500};

struct Store {
    QString path;
    Values values;
    Others others;
    // What the file holds: what was read at opening, or last written.
    Values fileValues;
    Others fileOthers;
    bool changed = false;
    bool flushDue = false;
    bool committing = false;
    // The keys that the running commit sets or deletes: its own change.
    QSet<QString> touched;
    // Why the last write failed, until one succeeds; what is logged once for each spell of failures.
    std::optional<WholeFile::Fault> writeFault;
    // Why the store could not be written when it was opened, until it is told or a write succeeds.
    std::optional<WholeFile::Fault> openingFault;
    // Where a copy of a damaged file was put when it was opened, until it is told.
    std::optional<QString> damageAside;
    std::vector<std::weak_ptr<std::function<void()>>> writeListeners;
    // The keys whose reading has been logged since the file was opened: each is said once for each run.
    QSet<QString> said;
} store;

using Json = StoredJson::Json;

// With one library both ways, nothing is written that the reader refuses.
QByteArray Encode(const Values& values, const Others& others) {
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    const auto write = [&](const QString& key, const Value& value) {
        const std::string name = StoredJson::ToUtf8(key);
        if (const auto* number = std::get_if<int>(&value)) ints[name] = *number;
        if (const auto* number = std::get_if<float>(&value)) floats[name] = *number;
        if (const auto* text = std::get_if<QString>(&value)) strings[name] = StoredJson::ToUtf8(*text);
    };
    for (const auto& [key, value] : values.asKeyValueRange()) write(key, value);
    // Entries of another kind beside a key that has not been read yet stay as they were.
    for (const auto& [key, entries] : others.asKeyValueRange()) {
        for (const Value& value : entries) write(key, value);
    }
    const Json file{{"int", ints}, {"float", floats}, {"string", strings}};
    return QByteArray::fromStdString(file.dump(4, ' ', false, Json::error_handler_t::replace));
}

// A value of the int section is a JSON integer within 32 bits, written without fraction or exponent; one of
// the float section any number that a float holds; one of the string section a text.
std::optional<Value> IntOf(const Json& value) {
    const auto number = StoredJson::Int(value);
    return number ? std::optional<Value>(*number) : std::nullopt;
}
std::optional<Value> FloatOf(const Json& value) {
    const auto number = StoredJson::Float(value);
    return number ? std::optional<Value>(*number) : std::nullopt;
}
std::optional<Value> TextOf(const Json& value) {
    const auto text = StoredJson::Text(value);
    return text ? std::optional<Value>(*text) : std::nullopt;
}

struct Decoded {
    Values values;
    // The entries of a key that stands in more than one section, beside the one in `values`: the first read
    // of the key takes the one of its own kind.
    Others others;
    // Sections that are there but are no object, whose entries could not be read.
    QStringList unreadSections;
};

// None for a file that is no store, or that names a key twice. Each section reads by itself: one that is
// missing is empty, and one that is no object is named in `unreadSections`. A value of the wrong kind for its
// section reads as absent, and the keys of all such values are logged in one line.
std::optional<Decoded> Decode(const QByteArray& bytes) {
    const Json file = StoredJson::Parse(bytes);
    // A key written twice would cost what its first holds (a section written twice, its first section).
    if (!file.is_object() || StoredJson::NamesAKeyTwice(bytes)) return std::nullopt;
    Decoded decoded;
    QStringList wrong;
    using Convert = std::optional<Value> (*)(const Json&);
    const std::pair<const char*, Convert> sections[]{{"int", IntOf}, {"float", FloatOf}, {"string", TextOf}};
    for (const auto& [section, convert] : sections) {
        const auto entries = file.find(section);
        if (entries == file.end()) continue;
        if (!entries->is_object()) {
            decoded.unreadSections.append(section);
            continue;
        }
        for (const auto& [name, stored] : entries->items()) {
            const QString key = QString::fromStdString(name);
            if (const auto value = convert(stored)) {
                if (decoded.values.contains(key)) {
                    decoded.others[key].append(*value);
                } else {
                    decoded.values.insert(key, *value);
                }
            } else {
                wrong.append(QString("%1 %2 = %3").arg(section, key, QString::fromStdString(stored.dump())));
            }
        }
    }
    if (!wrong.isEmpty()) {
        Log::Error("The preferences hold values of the wrong kind, which read as absent: " +
                   Log::Cut(wrong.join(", "), 1000));
    }
    return decoded;
}

// What stands whole in a file that is no JSON (a number such as 07 or NaN, a cut, a stray byte): each entry
// of each section whose value reads by itself, read as Decode reads it. The keys of those that do not read
// are logged in one line.
Decoded Salvaged(const QByteArray& bytes) {
    static const QRegularExpression kSection(R"re("(int|float|string)"\s*:\s*\{)re");
    static const QRegularExpression kEntry(
        R"re(("(?:[^"\\]|\\.)*")\s*:\s*("(?:[^"\\]|\\.)*"|[^,}\s"][^,}\r\n]*))re");
    using Convert = std::optional<Value> (*)(const Json&);
    const QMap<QString, Convert> converts{{"int", IntOf}, {"float", FloatOf}, {"string", TextOf}};
    const QString text = QString::fromUtf8(StoredJson::Mended(bytes));
    QList<QRegularExpressionMatch> sections;
    for (auto found = kSection.globalMatch(text); found.hasNext();) sections.append(found.next());
    Decoded decoded;
    QStringList lost;
    for (qsizetype index = 0; index < sections.size(); ++index) {
        const qsizetype start = sections[index].capturedEnd();
        const qsizetype end = index + 1 < sections.size() ? sections[index + 1].capturedStart() : text.size();
        const Convert convert = converts.value(sections[index].captured(1));
        for (auto entries = kEntry.globalMatch(text.mid(start, end - start)); entries.hasNext();) {
            const QRegularExpressionMatch entry = entries.next();
            const std::optional<QString> key = StoredJson::Text(StoredJson::Parse(entry.captured(1)));
            if (!key) continue;
            const std::optional<Value> value = convert(StoredJson::Parse(entry.captured(2).trimmed()));
            if (!value) {
                lost.append(QString("%1 %2").arg(sections[index].captured(1), *key));
            } else if (decoded.values.contains(*key) && decoded.values[*key].index() != value->index()) {
                decoded.others[*key].append(*value);
            } else {
                decoded.values.insert(*key, *value);
            }
        }
    }
    if (!lost.isEmpty())
        Log::Error("The damaged preferences hold values that do not read: " +
                   Log::Cut(lost.join(", "), 1000));
    return decoded;
}

QString AsideName(const QString& path) {
    QString aside = path + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".unreadable" + QString::number(number);
    return aside;
}

// Sets the damaged file aside, and keeps what reads of it.
bool SetAside(const QString& path, const Decoded& salvaged) {
    const QString aside = AsideName(path);
    const bool moved = QFile::rename(path, aside);
    Log::Error(moved
                   ? QString("The preferences are damaged and were set aside as %1; %2 entries of them read")
                         .arg(aside)
                         .arg(salvaged.values.size())
                   : QString("The preferences in %1 are damaged; nothing will be saved").arg(path));
    if (moved) store.damageAside = aside;
    return moved;
}

void NoteChange() {
    store.changed = true;
    if (store.path.isEmpty() || !qApp || std::exchange(store.flushDue, true)) return;
    QTimer::singleShot(kFlushDelay, qApp, [] {
        store.flushDue = false;
        (void)Preferences::Flush();  // a failure is logged once, and the next change writes all again
    });
}

const char* KindName(const Value& value) {
    constexpr const char* names[]{"int", "float", "string"};
    return names[value.index()];
}

// A key that the file holds in more than one section reads as `T`, the kind it is read as: the entry of that
// kind stays, and the others are dropped with one line in the log.
template <typename T>
void TakeOwnKind(const QString& key) {
    const auto others = store.others.find(key);
    if (others == store.others.end()) return;
    QList<Value> entries = *others;
    store.others.erase(others);
    entries.prepend(store.values.value(key));
    const auto own =
        std::ranges::find_if(entries, [](const Value& value) { return std::holds_alternative<T>(value); });
    if (own == entries.end()) return;
    QStringList dropped;
    for (const Value& value : entries) {
        if (!std::holds_alternative<T>(value)) dropped.append(KindName(value));
    }
    Log::Error(
        QString(
            "The preferences hold %1 in more than one section; its %2 entry reads, and that of %3 is dropped")
            .arg(key, KindName(*own), dropped.join(" and ")));
    store.values.insert(key, *own);
    NoteChange();
}

bool FirstToSay(const QString& what) { return Preferences::FirstToSay(what); }

template <typename T>
constexpr const char* NameOf() {
    if constexpr (std::is_same_v<T, int>) return "int";
    if constexpr (std::is_same_v<T, float>) return "float";
    return "string";
}

template <typename T>
T Get(const QString& key, const T& fallback) {
    TakeOwnKind<T>(key);
    const auto entry = store.values.constFind(key);
    if (entry == store.values.cend()) return fallback;
    if (const T* value = std::get_if<T>(&*entry)) return *value;
    // Such as a whole number that stands in the float section as 2.0.
    if (FirstToSay("kind " + key)) {
        Log::Error(
            QString(
                "The preferences hold %1 in the %2 section, where one of the %3 section belongs; it reads as "
                "absent")
                .arg(key, KindName(*entry), NameOf<T>()));
    }
    return fallback;
}

// While a commit runs, what it sets or deletes is its own change, also where the value already held.
void Touch(const QString& key) {
    if (store.committing) store.touched.insert(key);
}

void Set(const QString& key, const Value& value) {
    Touch(key);
    if (store.others.remove(key)) NoteChange();
    const auto entry = store.values.constFind(key);
    if (entry != store.values.cend() && *entry == value) return;
    store.values.insert(key, value);
    NoteChange();
}

// Whether the store could be written now: its bytes go into a file beside it, which is removed again, so that
// a device that has no room for it is known before anything is changed.
bool TryWriting() {
    if (store.path.isEmpty()) return true;
    const QString trial = store.path + ".trial";
    const auto fault = WholeFile::Replace(trial, Encode(store.values, store.others));
    if (!fault) {
        QFile::remove(trial);
        return true;
    }
    Log::Error(QString("The preferences cannot be written to %1: %2; what changes is kept in memory until "
                       "there is room")
                   .arg(store.path, fault->reason));
    store.writeFault = store.openingFault = fault;
    return false;
}

}  // namespace

void Preferences::Open(const QString& path) {
    Close();
    store.path = path;
    QFile file(path);
    // A profile that has no file yet is tried as well: a device that cannot keep even its first value says
    // so.
    if (!file.exists()) return (void)TryWriting();
    const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    if (const auto decoded = Decode(bytes)) {
        store.values = decoded->values;
        store.others = decoded->others;
        if (!decoded->unreadSections.isEmpty()) {
            // The rest reads; a copy keeps what did not for a person to look at.
            const QString aside = AsideName(path);
            const bool copied = QFile::copy(path, aside);
            if (copied) store.damageAside = aside;
            Log::Error(
                QString("The preferences' sections %1 are unreadable, and the rest reads; %2")
                    .arg(decoded->unreadSections.join(", "), copied ? "the file was copied aside as " + aside
                                                                    : "the file could not be copied aside"));
        }
    } else {
        // One byte that breaks the syntax costs only what it breaks: the rest is kept, and written anew.
        const Decoded salvaged = Salvaged(bytes);
        store.values = salvaged.values;
        store.others = salvaged.others;
        if (SetAside(path, salvaged)) {
            // At once, so that the next start reads it; on a full disk with the first write that succeeds,
            // while the file set aside holds all of it.
            store.changed = true;
            if (!Preferences::Flush()) NoteChange();
        } else {
            store.path.clear();
        }
    }
    store.fileValues = store.values;
    store.fileOthers = store.others;
    (void)TryWriting();
}

void Preferences::OpenToRead(const QString& path) {
    Close();
    QFile file(path);
    if (const auto decoded = file.open(QFile::ReadOnly) ? Decode(file.readAll()) : std::nullopt) {
        store.values = decoded->values;
        store.others = decoded->others;
        store.fileValues = store.values;
        store.fileOthers = store.others;
    }
}

bool Preferences::FirstToSay(const QString& what) {
    if (store.said.contains(what)) return false;
    store.said.insert(what);
    return true;
}

void Preferences::Close() {
    (void)Flush();  // the last chance: what was kept is on the file already, and a failure is logged
    store.writeFault.reset();
    store.damageAside.reset();
    store.said.clear();
    store.path.clear();
    store.values.clear();
    store.others.clear();
    store.fileValues.clear();
    store.fileOthers.clear();
    store.changed = false;
}

int Preferences::GetInt(const QString& key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(const QString& key, float fallback) { return Get(key, fallback); }
QString Preferences::GetString(const QString& key, const QString& fallback) { return Get(key, fallback); }

void Preferences::SetInt(const QString& key, int value) { Set(key, value); }
void Preferences::SetFloat(const QString& key, float value) { Set(key, std::isfinite(value) ? value : 0.0f); }
void Preferences::SetString(const QString& key, const QString& value) {
    Set(key, value.isNull() ? QString("") : StoredJson::Writable(value));
}

bool Preferences::HasKey(const QString& key) { return store.values.contains(key); }
QStringList Preferences::Keys() { return store.values.keys(); }

void Preferences::DeleteKey(const QString& key) {
    Touch(key);
    store.others.remove(key);
    if (store.values.remove(key)) NoteChange();
}

void Preferences::DeleteAll() {
    for (const QString& key : store.values.keys() + store.fileValues.keys() + store.others.keys()) Touch(key);
    store.values.clear();
    store.others.clear();
    NoteChange();
}

namespace {

// Writes `values` and `others` as the whole file. The first failure of a spell is logged, as is each
// commit's, which is taken back.
bool WriteFile(const Values& values, const Others& others, bool commit) {
    // What is stored stays whole until all of the new file is.
    if (const auto fault = WholeFile::Replace(store.path, Encode(values, others))) {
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
    store.fileValues = values;
    store.fileOthers = others;
    store.openingFault.reset();
    if (std::exchange(store.writeFault, std::nullopt)) {
        Log::Info(QString("The preferences have been written to %1 again").arg(store.path));
    }
    std::erase_if(store.writeListeners, [](const auto& listener) { return listener.expired(); });
    for (const auto& listener : std::vector(store.writeListeners)) {
        if (const auto heard = listener.lock()) (*heard)();
    }
    return true;
}

bool WriteAll() {
    if (store.committing || !store.changed || store.path.isEmpty()) return true;
    if (!WriteFile(store.values, store.others, false)) return false;
    store.changed = false;
    return true;
}

// The file as it would be with `keys` as they are in memory and everything else as the file holds it.
std::pair<Values, Others> FileWith(const QSet<QString>& keys) {
    std::pair<Values, Others> file{store.fileValues, store.fileOthers};
    for (const QString& key : keys) {
        if (const auto value = store.values.constFind(key); value != store.values.cend()) {
            file.first.insert(key, *value);
        } else {
            file.first.remove(key);
        }
        if (const auto others = store.others.constFind(key); others != store.others.cend()) {
            file.second.insert(key, *others);
        } else {
            file.second.remove(key);
        }
    }
    return file;
}

}  // namespace

// A failure keeps the changes in memory, and the next change writes them all again.
bool Preferences::Flush() { return WriteAll(); }

std::optional<WholeFile::Fault> Preferences::WriteFault() { return store.writeFault; }

bool Preferences::CouldWrite() { return TryWriting(); }

std::optional<WholeFile::Fault> Preferences::TakeFaultAtOpening() {
    return std::exchange(store.openingFault, std::nullopt);
}

std::optional<QString> Preferences::TakeDamageAtOpening() {
    return std::exchange(store.damageAside, std::nullopt);
}

// A commit writes its own change over what the file holds, so that the changes still waiting to be written,
// which are not its own, neither make it fail nor go with it. Where every value it sets already holds on the
// file, it is kept as it is and nothing is written.
bool Preferences::Commit(const std::function<void()>& changes) {
    if (store.committing) {
        // Within a commit, a part of it.
        changes();
        return true;
    }
    QScopedValueRollback undo(store.values);
    QScopedValueRollback undoOthers(store.others);
    QScopedValueRollback undoChanged(store.changed);
    QSet<QString> own;
    {
        const QScopedValueRollback holdFlushes(store.committing, true);
        store.touched.clear();
        const auto forget = qScopeGuard([] { store.touched.clear(); });
        changes();
        own = store.touched;
    }
    if (!store.path.isEmpty()) {
        const auto [values, others] = FileWith(own);
        if ((values != store.fileValues || others != store.fileOthers) && !WriteFile(values, others, true))
            return false;
    }
    undo.commit();
    undoOthers.commit();
    undoChanged.commit();
    store.changed = store.values != store.fileValues || store.others != store.fileOthers;
    // What waits is written with the store's next flush, as it would have been without the commit.
    if (store.changed) NoteChange();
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

bool StoredKeys::IsMemberOf(const QString& key, const QString& prefix, int indices) {
    if (!key.startsWith(prefix)) return false;
    const QStringList pieces = key.mid(prefix.size()).split('_');
    return pieces.size() == indices && std::ranges::all_of(pieces, [](const QString& piece) {
               bool whole = false;
               piece.toInt(&whole);
               return whole && !piece.startsWith('+');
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
    // Never written back: a clock that was set back comes forward again, and the stored moment is the one
    // that its rule wrote. Read in every frame of a screen, it is said once.
    if (FirstToSay("time " + key))
        Log::Error(QString("The time %1 of %2 lies ahead, and is taken as now").arg(Get(), key));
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
