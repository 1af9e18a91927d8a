/*
 * Makes the scene's base type for ad listeners available to QML.
 */
#include "services/ads/ad_event.h"

REGISTER_QML_TYPE(BM::Ad::AdEventBase)

#include "moc_ad_event.cpp"
