#pragma once

#include "services/ads/ad_view_base.h"

namespace BM::Ad::AdViews {

// The run's one view of that class name, set up from the settings "Ad/Views"; none for an unknown name.
AdViewBase* Named(const QString& name);

// Drops the views, with whatever they were loading or showing; the next request makes them afresh.
void Forget();

// Empty for none.
QString NameOf(const AdViewBase* view);

}  // namespace BM::Ad::AdViews
