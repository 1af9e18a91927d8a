#include "platform/sdk/mobile_ads_sdk.h"

#include "moc_mobile_ads_sdk.cpp"
