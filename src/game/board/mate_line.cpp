/*
 * Builds a mating line by playing the solver's attack and defence on its own copy of the position
 * and asking again after each pair.
 */
#include "game/board/mate_line.h"

MateLine GetCheckmate(CheckmateExplorer& explorer, Kyokumen kyokumen, int sengo, int depthMax) {
    MateLine line;
    const auto play = [&](int side, Te te) {
        const Pos lastPos = line.moves.empty() ? Pos() : line.moves.back()._to;
        line.texts.append(QString::fromStdString(te.Print(1 - side, kyokumen.MakeMoves(side), lastPos)));
        te.capure = kyokumen.Move(side, te);
        line.moves.push_back(te);
    };
    for (int depth = 0; depth < depthMax; depth += 2) {
        const int plies = explorer.ComputeCheckmate(sengo, kyokumen, depthMax - depth);
        if (plies < 1) break;
        // A mate in 5 found with a limit of 9 makes the later searches 3 and 1 plies deep.
        if (depth == 0) depthMax = std::min(depthMax, plies);
        play(sengo, explorer.GetAttackTe());
        // The solver leaves an earlier defence in place when the attack mates at once.
        if (plies == 1) break;
        play(1 - sengo, explorer.GetDefenseTe());
    }
    return line;
}
