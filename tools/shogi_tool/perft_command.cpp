/*
 * Counts the legal move sequences from an SFEN position. Reading the position also sets `sengo`,
 * so it must come before Perft, which takes both.
 */
#include <iostream>

#include "rules/perft.h"
#include "rules/sfen_util.h"
#include "tools/shogi_tool/command.h"

namespace {

constexpr int kDeepest = 20;

void Run(const Arguments& arguments) {
    int sengo = 0;
    Kyokumen kyokumen = SfenUtil::Sfen2Kyokumen(arguments.Text(0), sengo);
    const int depth = arguments.Number(1, 0, kDeepest);
    std::cout << Perft(kyokumen, sengo, depth) << '\n';
}

const Command command("perft", "\"SFEN\" DEPTH", "Counts the legal move sequences of DEPTH plies.", Run);

}  // namespace
