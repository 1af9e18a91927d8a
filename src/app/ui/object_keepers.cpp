/*
 * Small scene behaviours that each act at one or two moments of an object's life: two end it after
 * a time or a distance, one hides it, and the others hold a position, cross scenes or log. They
 * share no state, and each works alone from its own scene values.
 */
#include "app/ui/object_keepers.h"

#include "platform/log.h"
#include "platform/scenes.h"

void TimerActiveFalseObject::Step(float frameTime) {
    // The test is strictly below zero: with frames of 0.25 s a timer of 1 reaches exactly 0 on the
    // fourth frame and hides the object on the fifth.
    if ((nowTimer -= frameTime) < 0) SetActive(false);
}

void DestroyObject::Start() { Scenes::Destroy(this, destroyTime); }

void DestroyObjectDistance::Step(float /*frameTime*/) {
    const QVector2D limits = setFlg ? QVector2D(limitX, limitY) : kUsualLimits;
    const QPointF place = LocalPosition();
    if (std::abs(place.x()) >= limits.x() || std::abs(place.y()) >= limits.y()) Scenes::Destroy(this);
}

void KeepWorldPosition::Start() {
    // QPointF counts (0, 0) as null, so the origin means that no position was given.
    if (vecKeep.isNull()) vecKeep = WorldPosition();
}

void DontDestroyObject::Awake() { Scenes::KeepAcrossScenes(this); }

void DebugTwoDistance::Step(float /*frameTime*/) {
    if (targetObject)
        Log::Info(QString::number(QLineF(WorldPosition(), targetObject->WorldPosition()).length()));
}

REGISTER_QML_TYPE(TimerActiveFalseObject)
REGISTER_QML_TYPE(DestroyObject)
REGISTER_QML_TYPE(DestroyObjectDistance)
REGISTER_QML_TYPE(KeepWorldPosition)
REGISTER_QML_TYPE(DontDestroyObject)
REGISTER_QML_TYPE(DebugTwoDistance)
#include "moc_object_keepers.cpp"
