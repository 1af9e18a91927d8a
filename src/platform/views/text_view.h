#pragma once

#include <QColor>

#include "platform/scene_object.h"

// What a controller may do with a text; Caption.qml gives it its look.
class TextView : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())
    VIEW_PROPERTY(QColor, color, Color, Qt::white)
    VIEW_PROPERTY(int, fontSize, FontSize, 34)
    // The regional cut of the typeface, "JP" or "SC"; empty follows the interface language.
    VIEW_PROPERTY(QString, font, Font, QString())
    // Shrinks the letters until the text fits.
    VIEW_PROPERTY(bool, bestFit, BestFit, true)
    // Reads <color>, <b> and <i>. Never for other people's text.
    VIEW_PROPERTY(bool, markup, Markup, false)

public:
    Q_INVOKABLE static QString StyledText(const QString& markup);
};
