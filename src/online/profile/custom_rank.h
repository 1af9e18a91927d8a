#pragma once

#include "platform/scene_object.h"
#include "tables/online_master.h"

// A rank as a badge; RankBadge.qml is its look.
class CustomRank : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(int, number, Number, 0)
    VIEW_PROPERTY(bool, dan, Dan, false)

public:
    void Initialize(const OnlineMaster::Rank& rank);
};
