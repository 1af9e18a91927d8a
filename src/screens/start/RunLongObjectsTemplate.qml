import QtQuick
import Matsukaze

// What lives from the boot scene to the end of the run, above the scenes. It wakes in this order.
DontDestroyObject {
    anchors.fill: parent

    ShogiSingleton {}
    SoundManager {}
    FontManager {}
    SceneChanger {}
    LoginTimer {}
    LocalNotificationController {}
    MainManager {
        loadingObject: loading
        debugLogConsole: logConsole
        onWaking: services.Begin()
        onUserKnown: generateId => services.UserKnown(generateId)
    }
    ServiceStartUp { id: services; banner: BannerSpot { parent: services } }

    OnlineMatching {}
    LoadingTimer {
        id: loading
        objectName: "loading"
        anchors.fill: parent
        active: false
        WaitingCover {}
    }
    DebugConsole { id: logConsole }
    // The bars beside the canvas carry the backdrop from the title on.
    IOSBackground {
        activeCheckObject: SceneObject {
            objectName: "barBackdrop"
            active: false
            ImageView { anchors.fill: parent; sprite: Theme.backdrops[0] }
        }
    }
}
