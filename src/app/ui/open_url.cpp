/*
 * Hands the link set in the scene to the device when Open is called.
 */
#include "app/ui/open_url.h"

#include "platform/device.h"

void OpenUrl::Open() { Device::OpenUrl(url); }

REGISTER_QML_TYPE(OpenUrl)
#include "moc_open_url.cpp"
