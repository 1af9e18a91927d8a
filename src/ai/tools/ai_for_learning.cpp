/*
 * Picks moves by an alpha-beta search over a value that adds the trained tables to
 * Evaluation::EvaluateKomawari. Configure fills the tables from text; DetermineMove then puts a
 * position on the player's own board, where AlphaBeta tries moves and leaves the line it found in
 * bestFlow. A caller must read bestFlow before the next search overwrites it.
 */
#include "ai/tools/ai_for_learning.h"

#include "ai/evaluation.h"
#include "ai/exchange.h"
#include "ai/parameter_file_handler.h"

namespace {

void Fill(std::vector<float>& table, const std::string& source) {
    ParameterFileHandler parser(source);
    // An entry for which the parser yields no value becomes 0, so a short source still fills the
    // table.
    for (float& entry : table) entry = parser.ParseNextValue().value_or(0);
}

// Writes the table whole into the hidden file of `parser`, which takes its name in Publish.
void Output(const std::vector<float>& table, const std::filesystem::path& path,
            ParameterFileHandler& parser) {
    parser.ConfigureForOutput(path);
    // The cast cuts toward zero, 12.9 to 12 and -0.7 to 0, so the file loses fractions that the
    // tables in memory keep.
    for (float entry : table) parser.OutputValue(static_cast<int>(entry));
    parser.FinishPart();
}

void Output(const std::vector<float>& table, const std::filesystem::path& path) {
    ParameterFileHandler parser("");
    Output(table, path, parser);
    parser.Publish();
}

}  // namespace

void AIforLearning::Configure(int /*aiLevel*/) {
    bestFlow.assign(GetDepthMax(), Te());
    Fill(tables.KP, inputFileKP);
    Fill(tables.KKP, inputFileKKP);
}

float AIforLearning::Evaluate(int sengo, const Kyokumen& k) const {
    const float value = Evaluation::EvaluateKomawari(k) + tables.Value(k);
    return sengo == 1 ? -value : value;
}

Routine AIforLearning::DetermineMove() {
    DetermineMove(GetDepthMax(), kyokumen, turn);
    SetProgressRate(1);
    co_return;
}

float AIforLearning::DetermineMove(int depthMax, const Kyokumen& position, int sengo) {
    bestFlow.assign(depthMax, Te());
    kyokumen = position;
    const float value = AlphaBeta(sengo, 0, depthMax, -INFINITE, INFINITE);
    // Without a legal move the first entry stays zero and bestTe keeps its earlier value.
    if (!bestFlow[0].IsZero()) bestTe = bestFlow[0];
    return value;
}

// Values are for the side to move, so a deeper result is negated and its window turned round.
// depthMax must be at least 1, or the test for the last ply would not be met.
float AIforLearning::AlphaBeta(int sengo, int depth, int depthMax, float alpha, float beta) {
    float best = -INFINITE;
    for (Te& te : kyokumen.MakeMoves(sengo)) {
        const ScopedMove made(kyokumen, sengo, te);
        const float value = depth + 1 == depthMax
                                ? Evaluate(sengo, kyokumen) + qSearch(kExchangeDepth, kyokumen, te)
                                : -AlphaBeta(1 - sengo, depth + 1, depthMax, -beta, -std::max(best, alpha));
        if (value <= best) continue;
        bestFlow[depth] = te;
        best = value;
        if (best >= beta) break;
    }
    return best;
}

MoveList AIforLearning::CalculateOrderedNeighbors(int sengo, Kyokumen k) const {
    MoveList moves = k.MakeMoves(sengo);
    std::vector<float> values;
    for (Te& te : moves) {
        const ScopedMove made(k, sengo, te);
        values.push_back(Evaluate(0, k));
    }
    // A selection sort that swaps values and moves alike to keep them paired: 3, 9, 5 becomes 9,
    // 3, 5 and then 9, 5, 3.
    for (int place = 0; place < moves.size(); ++place) {
        const int largest = std::max_element(values.begin() + place, values.end()) - values.begin();
        std::swap(values[place], values[largest]);
        std::swap(moves[place], moves[largest]);
    }
    return moves;
}

void AIforLearning::OutputKPValues(const std::filesystem::path& folder) const {
    Output(tables.KP, folder / outputFileNameKP);
}

void AIforLearning::OutputKKPValues(const std::filesystem::path& folder) const {
    Output(tables.KKP, folder / outputFileNameKKP);
}

void AIforLearning::OutputTables(const std::filesystem::path& folder) const {
    // Two handlers, because the Output without a handler would publish KP before KKP had been
    // written.
    ParameterFileHandler kp(""), kkp("");
    Output(tables.KP, folder / outputFileNameKP, kp);
    Output(tables.KKP, folder / outputFileNameKKP, kkp);
    kp.Publish();
    kkp.Publish();
}
