import QtQuick
import Matsukaze

// The densho's effects as the online game places them, with the developers' tools beside them.
SceneObject {
    Screen {}
    Item {
        id: timed
        objectName: "timed"
        property real _TimeRate: -1
    }
    TimeRate { objectName: "timeRate"; image: timed }
    Item {
        id: looping
        objectName: "looping"
        property real _Rate: 0
        property real _MaxRate: 0
        property real _FadeOutRate: -1
    }
    DensyouBG { spriteRenderer: looping }
    Item {
        id: fading
        objectName: "fading"
        property real _Rate: 0
        property real _MaxRate: 0
        property real _FadeOutRate: 0
    }
    DensyouBG { spriteRenderer: fading; isLoop: false; power: 2 }

    DenshoLight { id: light }
    DebugDenUseingBG { objectName: "toggle"; target: light.light }
    SceneObject { id: spot; objectName: "spot"; x: 100; y: 200; scale: 0.5 }
    DebugDenshoEf {
        objectName: "copier"
        place: spot
        effect: Component { SceneObject { objectName: "copy"; active: false } }
    }
}
