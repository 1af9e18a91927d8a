/*
 * Reads the program's built-in resources, with PathOf turning a name into its resource path for
 * the other functions. Tables and settings are parsed from what Read returns. Settings alone also
 * looks outside the program, laying a file from the open profile over the built-in values.
 */
#include "platform/assets.h"

#include <QDir>
#include <stdexcept>

#include "platform/log.h"
#include "platform/profile.h"
#include "platform/stored_json.h"

namespace {

// Objects merge at every depth, while other values, arrays and null included, replace the old one
// whole. {"a":{"x":1,"y":2}} changed by {"a":{"y":3}} gives {"a":{"x":1,"y":3}}.
QJsonObject Merged(QJsonObject base, const QJsonObject& changes) {
    for (const QString& key : changes.keys()) {
        const QJsonValue change = changes[key];
        base[key] = change.isObject() ? Merged(base.value(key).toObject(), change.toObject()) : change;
    }
    return base;
}

}  // namespace

QString Assets::PathOf(const QString& name) { return ":/assets/" + name; }

bool Assets::Exists(const QString& name) { return QFile::exists(PathOf(name)); }

QByteArray Assets::Read(const QString& name) {
    QFile file(PathOf(name));
    if (!file.open(QFile::ReadOnly)) throw std::runtime_error("Missing asset " + name.toStdString());
    return file.readAll();
}

QStringList Assets::List(const QString& folder) {
    QStringList names = QDir(PathOf(folder)).entryList(QDir::Files, QDir::Name);
    // With the folder in front, each name can be passed straight to Read.
    for (QString& name : names) name.prepend(folder + '/');
    return names;
}

QList<QStringList> Assets::ReadTable(const QString& name) {
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(Read(name)).split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith('#')) rows.append(line.split('\t'));
    }
    // The header is the first line left once comments are gone, so comments may stand above it. An
    // empty table stays empty.
    return rows.mid(1);
}

QJsonObject Assets::Settings(const QString& name) {
    const QString fileName = "settings/" + name + ".json";
    const QJsonObject builtIn =
        Exists(fileName) ? StoredJson::ToQt(StoredJson::Read(Read(fileName), PathOf(fileName))).toObject()
                         : QJsonObject();
    if (!Profile::IsOpen()) return builtIn;
    QFile file(Profile::Folder() + '/' + fileName);
    if (!file.exists()) return builtIn;
    const QJsonValue changes =
        StoredJson::ToQt(StoredJson::Read(file.open(QFile::ReadOnly) ? file.readAll() : "", file.fileName()));
    // Text that is no JSON at all has had its line.
    if (!changes.isObject() && !changes.isNull())
        Log::Error(QString("%1 is not a JSON object and is ignored").arg(file.fileName()));
    // A value that is no object converts to an empty one, which leaves the built-in values as they
    // are.
    return Merged(builtIn, changes.toObject());
}
