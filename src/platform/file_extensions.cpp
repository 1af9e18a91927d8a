#include "platform/file_extensions.h"

#include <QDir>
#include <stdexcept>

#include "platform/log.h"
#include "platform/profile.h"
#include "platform/whole_file.h"

namespace {

std::nullptr_t Failed(const char* title, const QString& path, const QString& error) {
    Log::Error(QString("%1\n%2\n%3\nThe storage permission may be missing.").arg(title, path, error));
    return nullptr;
}

QString TextFilePath(const QString& path) {
    QString full = BM::FileExtensions::BasePath() + '/' + path;
    if (!full.contains(".txt")) full += ".txt";
    Log::Info(full);
    return full;
}

}  // namespace

QString BM::FileExtensions::BasePath() { return Profile::DataFolder(); }

std::unique_ptr<QFile> BM::FileExtensions::CreateFile(const QString& path, bool force) {
    if (path.isEmpty()) return nullptr;
    if (!QFileInfo(path).dir().mkpath(".")) return Failed("フォルダ作成失敗", path, qt_error_string());
    auto file = std::make_unique<QFile>(path);
    if (force && file->exists() && !file->remove())
        return Failed("ファイル削除失敗", path, file->errorString());
    const char* title = file->exists() ? "ファイルオープン" : "ファイル作成失敗";
    if (!file->open(QFile::ReadWrite)) return Failed(title, path, file->errorString());
    return file;
}

bool BM::FileExtensions::WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (!QFileInfo(path).dir().mkpath(".")) {
        Failed("フォルダ作成失敗", path, qt_error_string());
        return false;
    }
    const auto fault = WholeFile::Replace(path, bytes, 0644);
    if (fault) Failed("ファイル作成失敗", path, fault->reason);
    return !fault;
}

void BM::FileExtensions::WriteTextFile(const QString& path, const QString& text) {
    (void)WriteWholeFile(TextFilePath(path), text.toUtf8());
}

QString BM::FileExtensions::ReadTextFile(const QString& path) {
    QFile file(TextFilePath(path));
    if (!file.exists()) return "";
    if (!file.open(QFile::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
    const QString text = QString::fromUtf8(file.readAll());
    Log::Info(text);
    return text;
}
