/*
 * Builds server addresses from the "Url" settings, where the web API and the realtime hub have
 * separate sections and so separate test switches.
 */
#include "persistence/webapi/server_url.h"

#include "platform/assets.h"

namespace {

// A missing section gives an empty object, which reads as false, "" or 0 below.
QJsonObject Section(const char* name) { return Assets::Settings("Url").value(name).toObject(); }

}  // namespace

QString BM::Url::Controller::operator()(const QString& action) const {
    const QJsonObject mvc = Section("_mvc");
    return mvc[mvc["_testMode"].toBool() ? "_test" : "_android"].toString() + "/Shogi" + segment + action;
}

QString BM::Url::RealtimeHub(int server) {
    const QJsonObject hub = Section("_realtimeHub");
    // The test address is whole, so the server number is ignored; otherwise server 3 gives `_url`,
    // then "3.", then `_domain`.
    if (hub["_testMode"].toBool()) return hub["_test"].toString();
    return hub["_url"].toString() + QString::number(server) + '.' + hub["_domain"].toString();
}

int BM::Url::RealtimeHubPort() { return Section("_realtimeHub").value("_port").toInt(); }
