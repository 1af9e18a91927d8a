#include "platform/sdk/ad_mediation_sdk.h"

#include "moc_ad_mediation_sdk.cpp"
