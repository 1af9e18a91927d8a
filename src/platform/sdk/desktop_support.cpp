#include "platform/sdk/desktop_support.h"

#include <QFile>
#include <QJsonDocument>

#include "platform/assets.h"
#include "platform/frame_loop.h"
#include "platform/profile.h"
#include "platform/stored_json.h"
#include "platform/whole_file.h"

namespace {
QString StatePath(const QString& name) { return Profile::ServicesFolder() + '/' + name + ".json"; }
}  // namespace

QJsonValue Desktop::Setting(const QString& name) { return Assets::Settings("DesktopServices").value(name); }

void Desktop::Later(std::function<void()> action, double seconds) {
    FrameLoop::Instance().Runner().Invoke(seconds, std::move(action));
}

QJsonObject Desktop::LoadState(const QString& name) {
    QFile file(StatePath(name));
    // A file that cannot be opened, as before the first store, counts as an empty state.
    if (!file.open(QFile::ReadOnly)) return {};
    return StoredJson::ToQt(StoredJson::Read(file.readAll(), file.fileName())).toObject();
}

void Desktop::StoreState(const QString& name, const QJsonObject& state) {
    if (const auto fault = WholeFile::Replace(StatePath(name), QJsonDocument(state).toJson())) {
        throw std::runtime_error(
            QString("cannot write %1: %2").arg(StatePath(name), fault->reason).toStdString());
    }
}
