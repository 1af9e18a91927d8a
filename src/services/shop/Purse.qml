import QtQuick
import Matsukaze

// Both balances, each of which a screen lets the player top up.
Row {
    id: root

    signal diamondsTapped()
    signal coinsTapped()

    spacing: Theme.gap

    CurrencyCounter { objectName: "diamondCounter"; tappable: true; onClicked: root.diamondsTapped() }
    CurrencyCounter { objectName: "coinCounter"; itemType: DiamondTextSet.Coin; tappable: true; onClicked: root.coinsTapped() }
}
