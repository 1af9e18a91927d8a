import QtQuick
import Matsukaze

// The button companions, the language views and the spreading text, each as a screen would hold it.
SceneObject {
    component Plain: ButtonView { width: 200; height: 110 }

    ButtonCover { id: cover; objectName: "cover"; buttons: [coveredA, coveredB]; sprites: ["icons/check", "icons/minus"] }
    Plain { id: coveredA; objectName: "coveredA" }
    Plain { id: coveredB; objectName: "coveredB"; x: 220 }
    ButtonCoverNew { objectName: "coverNew"; buttons: [pageA, pageB] }
    SceneObject { id: pageA; objectName: "pageA" }
    SceneObject { id: pageB; objectName: "pageB" }

    Plain { id: tinted; objectName: "tinted"; y: 200 }
    ImageView { id: companion; objectName: "companion"; y: 200; x: 300; width: 80; height: 80; sprite: "icons/star" }
    SyncButtonColorBehaviour { button: tinted; targets: [companion] }

    Plain { objectName: "beneath"; y: 400 }
    UIIgnoreHit { objectName: "glass"; y: 400; width: 200; height: 110 }
    UIButtonCustom { objectName: "custom"; y: 600; width: 400; height: 110 }

    Plain {
        objectName: "bouncing"
        y: 800
        AnimatorView { id: bounce; objectName: "bounce" }
        ButtonTapAnimation { objectName: "tapShared"; anim: bounce }
        ButtonTapAnimation { objectName: "tapOwn"; anim: bounce; anim2: true; tapAnim2: AnimationClip { name: "own" } }
    }

    ImageView {
        objectName: "flag"
        y: 1000
        width: 100
        height: 100
        LocalizationImage { imageList: ["icons/home", "icons/book", "icons/star"] }
    }
    Caption { objectName: "keyed"; y: 1150; LocalizationUGUICustom { key: 511 } }

    SpreadingText { objectName: "spreading"; x: 540; y: 1400; text: "王手" }

    Item { id: sparks; objectName: "sparks"; z: 7 }
    ParticleSortingLayer { particleSystem: sparks }
}
