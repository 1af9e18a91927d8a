import QtQuick
import Matsukaze

DiamondExchange {
    objectName: "slotExchange"
    exchangeType: DiamondExchangeManager.Slots
    title: qsTrId("exchange.slots")
    text: qsTrId("exchange.slotsText")
    resultDialog: result

    MessageDialog { id: result; objectName: "result"; text: qsTrId("exchange.slotsDone") }
}
