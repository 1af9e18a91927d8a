import QtQuick
import Matsukaze

// A screen with everything that the services offer to screens.
SceneObject {
    Screen { objectName: "screen" }
    CurrencyCounter { objectName: "counter"; x: 60; y: 60 }
    RewardedVideo {}
    HintExchange {}
    AnswerExchange {}
    SlotExchange {}
    CoinExchange {}
    DiamondShop { objectName: "ownShop" }
}
