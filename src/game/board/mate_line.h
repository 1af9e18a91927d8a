#pragma once

#include <QStringList>
#include <vector>

#include "ai/mate/checkmate_explorer.h"

// A mate move by move, with the text of each move. Both are empty when there is none.
struct MateLine {
    std::vector<Te> moves;
    QStringList texts;
};

// The mate that `sengo` has within `depthMax` plies.
MateLine GetCheckmate(CheckmateExplorer& explorer, Kyokumen kyokumen, int sengo, int depthMax);
