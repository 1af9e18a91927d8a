#pragma once

#include <filesystem>

#include "ai/ai_base.h"
#include "ai/tools/layout_tables.h"

// A one-ply player whose tables ParameterTuner trains.
class AIforLearning : public AIBase {
public:
    static constexpr float INFINITE = 99999;
    static constexpr const char* outputFileNameKP = "output_kp.txt";
    static constexpr const char* outputFileNameKKP = "output_kkp.txt";

    // For ParameterFileHandler: a table whose text is empty starts at 0, any other from the built-in values.
    std::string inputFileKP = "built-in";
    std::string inputFileKKP;

    LayoutTables tables;
    // The best move at each depth of the last search.
    std::vector<Te> bestFlow;

    // Fills the tables.
    void Configure(int aiLevel) override;
    static int GetDepthMax() { return 1; }

    float Evaluate(int sengo, const Kyokumen& k) const;
    // The best value for `sengo`, who is to move; -INFINITE without a move. Sets `bestTe` and `bestFlow`.
    float DetermineMove(int depthMax, const Kyokumen& position, int sengo);
    // The legal moves, by what they leave to the first player, the most first.
    MoveList CalculateOrderedNeighbors(int sengo, Kyokumen k) const;

    // One whole number a line. They throw std::runtime_error when the file cannot be written.
    void OutputKPValues(const std::filesystem::path& folder) const;
    void OutputKKPValues(const std::filesystem::path& folder) const;
    // Both, kept together or not at all: neither file is replaced until both are written whole. Throws
    // ParameterFileHandler::WriteError.
    void OutputTables(const std::filesystem::path& folder) const;

protected:
    Routine DetermineMove() override;

private:
    float AlphaBeta(int sengo, int depth, int depthMax, float alpha, float beta);
};
