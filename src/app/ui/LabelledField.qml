import QtQuick
import Matsukaze

// A one-line field under its label. Further children stand below the field.
Column {
    property alias label: label.text
    property alias field: field

    width: parent.width
    spacing: 8

    FieldLabel { id: label }
    InputField { id: field; inputMethodHints: Qt.ImhPreferLatin | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText }
}
