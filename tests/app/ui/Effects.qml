import QtQuick
import Matsukaze

SceneObject {
    AnimatorView { id: first; active: false; controller: AnimationClip { id: firstClip; name: "first"; duration: 0.5 } }
    AnimatorView { id: second; active: false; controller: AnimationClip { id: secondClip; name: "second"; duration: 0.5 } }

    AnimationChangeButton { objectName: "alternate"; animator: alternating; anim1: first; anim2: second }
    AnimatorView { id: alternating; objectName: "alternating" }

    AnimationMotionObject {
        objectName: "motion"
        firstAnime: moving
        secondAnime: secondClip
        loopType: AnimationMotionObject.Loop
        actionType: AnimationMotionObject.TapSecond
        AnimatorView { id: moving; objectName: "moving"; controller: firstClip }
    }

    AnimationActiveFalseToObject {
        objectName: "once"
        anim: playing
        AnimatorView { id: playing; controller: firstClip; onFinished: remover.AnimDestroy() }
    }
    AnimetionDestroy { id: remover; gameObj: removed }
    SceneObject { id: removed; objectName: "removed" }
    TimerActiveFalseObject { objectName: "timed" }
    DestroyObject { objectName: "doomed"; destroyTime: 1 }

    SceneObject {
        objectName: "carrier"
        KeepWorldPosition { objectName: "kept"; vecKeep: Qt.point(10, 20) }
        DestroyObjectDistance { objectName: "straying"; limitX: 5 }
    }
    SceneObject {
        id: swept
        objectName: "swept"
        property real _AlphaMaxPos
        AlphaGradation { image: swept; time: 2 }
    }
}
