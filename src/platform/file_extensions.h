#pragma once

#include <QFile>
#include <memory>

// Text files in the game's own storage. A desktop has no external storage, so that is the data folder.
namespace BM::FileExtensions {

QString BasePath();

// The file at `path`, open for reading and writing, with its folder made; `force` empties an existing one. A
// failure is logged and gives none.
std::unique_ptr<QFile> CreateFile(const QString& path, bool force = true);

// Replaces the file at `path` only once all of `bytes` is written (see WholeFile), with its folder made. A
// failure is logged, keeps the old file and gives false.
[[nodiscard]] bool WriteWholeFile(const QString& path, const QByteArray& bytes);
// `path` lies under BasePath and gets ".txt" unless it holds that already.
void WriteTextFile(const QString& path, const QString& text);
// Empty for a missing file; throws std::runtime_error for one that cannot be read.
QString ReadTextFile(const QString& path);

}  // namespace BM::FileExtensions
