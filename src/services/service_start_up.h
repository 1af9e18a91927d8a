#pragma once

#include "services/ads/ad_banner.h"

// Starts the ad, attribution and analytics services as the run begins. No failure of theirs stops the start.
class ServiceStartUp : public SceneObject {
    Q_OBJECT
    SCENE_REF(AdBanner, banner)

public:
    Q_INVOKABLE void Begin();
    Q_INVOKABLE void UserKnown(const QString& generateId);
};
