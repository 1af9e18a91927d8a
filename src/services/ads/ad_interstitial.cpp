/*
 * Makes the AdInterstitial type available to QML scenes.
 */
#include "services/ads/ad_interstitial.h"

REGISTER_QML_TYPE(AdInterstitial)

#include "moc_ad_interstitial.cpp"
