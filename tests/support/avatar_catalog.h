#pragma once

#include <QStringListModel>

#include "tests/support/player.h"

// Taps a part of the avatar catalogue, whose grid has cells only for the parts in view.
inline void TapPart(Player& player, int id) {
    QQuickItem* grid = player.Find("catalog");
    const auto* model = grid->property("model").value<QStringListModel*>();
    const int row = static_cast<int>(model->stringList().indexOf(QString::number(id)));
    QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
    player.Tap(QString("part%1").arg(id));
}
