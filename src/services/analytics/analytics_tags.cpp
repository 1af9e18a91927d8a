/*
 * Registers the screen and event tags for use in QML.
 */
#include "services/analytics/analytics_tags.h"

REGISTER_QML_TYPE(BM::GoogleAnalyticsScreen)
REGISTER_QML_TYPE(BM::GoogleAnalyticsEvent)

#include "moc_analytics_tags.cpp"
