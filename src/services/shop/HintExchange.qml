import QtQuick
import Matsukaze

DiamondExchange {
    objectName: "hintExchange"
    exchangeType: DiamondExchangeManager.Hint
    title: qsTrId("exchange.hint")
    text: qsTrId("exchange.hintText")
}
