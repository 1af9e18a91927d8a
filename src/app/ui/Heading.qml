import QtQuick
import Matsukaze

Caption {
    serif: true
    bold: true
    fontSize: Theme.headingText
}
