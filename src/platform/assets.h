#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

// The files of assets/, compiled into the program and named by their path there: "text/title.tsv".
namespace Assets {

bool Exists(const QString& name);
// Where the asset lies among the program's resources.
QString PathOf(const QString& name);

// Throws std::runtime_error when there is no such asset.
QByteArray Read(const QString& name);

// The names of the assets in `folder`, sorted.
QStringList List(const QString& folder);

// The rows of a tab-separated asset, without its header line, empty lines and lines that start with "#".
QList<QStringList> ReadTable(const QString& name);

// The deployment values of settings/<name>.json. The file of that name in the profile's settings/ folder
// overrides them member by member; an unreadable override is logged and ignored.
QJsonObject Settings(const QString& name);

}  // namespace Assets
