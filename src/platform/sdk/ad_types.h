#pragma once

#include <QString>

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class BannerPosition { Top, Bottom };

inline BannerPosition BannerPositionNamed(const QString& name) {
    return name == "Top" ? BannerPosition::Top : BannerPosition::Bottom;
}

// What a network says that a video has earned.
struct AdPrize {
    QString label;
    int amount = 0;
};
