#include "platform/sdk/desktop_support.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include "platform/assets.h"
#include "platform/frame_loop.h"
#include "platform/profile.h"

namespace {
QString StatePath(const QString& name) { return Profile::ServicesFolder() + '/' + name + ".json"; }
}  // namespace

QJsonValue Desktop::Setting(const QString& name) { return Assets::Settings("DesktopServices").value(name); }

void Desktop::Later(std::function<void()> action, double seconds) {
    FrameLoop::Instance().Runner().Invoke(seconds, std::move(action));
}

QJsonObject Desktop::LoadState(const QString& name) {
    QFile file(StatePath(name));
    return file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void Desktop::StoreState(const QString& name, const QJsonObject& state) {
    QSaveFile file(StatePath(name));
    if (!file.open(QFile::WriteOnly) || file.write(QJsonDocument(state).toJson()) < 0 || !file.commit()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
}
