import QtQuick
import Matsukaze

SceneObject {
    component Page: SceneObject { width: pager.area.width; height: pager.area.height }

    Screen {}
    Pager {
        id: pager
        objectName: "pager"
        width: 1080
        height: 800
        pageWight: 500
        pageObj: [page0, page1, page2, page3]

        Page { id: page0 }
        Page { id: page1 }
        Page { id: page2 }
        Page { id: page3 }
    }
    SceneObject { objectName: "cover"; anchors.fill: pager; active: false; blocksTaps: true }

    SceneObject { objectName: "pulse"; EZScale { wait: true } EZFlash {} EZPosition { endVec: Qt.point(0, 100) } EZRotate {} }
    AnimationDialog { objectName: "panel"; closePosi: Qt.point(0, -900) }
}
