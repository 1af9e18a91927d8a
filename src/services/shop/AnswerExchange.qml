import QtQuick
import Matsukaze

DiamondExchange {
    objectName: "answerExchange"
    exchangeType: DiamondExchangeManager.Answer
    title: qsTrId("exchange.answer")
    text: qsTrId("exchange.answerText")
}
