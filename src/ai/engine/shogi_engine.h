#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ai/engine/engine_formats.h"

// One instance of the search engine, whose library is loaded at run time from the "lib" folder beside the
// program's own. engine/shogi_engine_api.h tells what each call does and which may overlap.
class ShogiEngine {
public:
    static constexpr int kWeakestLevel = 1, kStrongestLevel = 10;
    static constexpr int KR_OTE_ONOPP = 1;
    static inline std::string libraryName = "ShogiEngine";

    // Throws std::runtime_error when the library cannot be loaded. Its seed comes from Random, if the library
    // takes one.
    ShogiEngine();
    // The same with another build of the library, for comparing two.
    explicit ShogiEngine(const std::filesystem::path& libraryFile);
    ~ShogiEngine();

    // Hands over the opening data and switches its use on.
    void SetJongJokData(std::span<const std::uint8_t> data);
    void SetComLevel(int level);

    // Moves count from 1.
    void SetKifuMove(int number, const MOVE& move);
    int AddMoveToKifu(int number, const MOVE& move, const EnginePosition& after);
    void UpdateBoard(const EnginePosition& start, int nCounter);

    int GetSituation(int side);
    // Returns when the search is over.
    void Search(int side);
    // The move that the last search found for `side`, and its value.
    int GetMoves(MOVE& move, int side);
    // Both.
    MOVE FindMove(int side);
    int GetEngineThinkProgress() const;
    // Cuts a search short, where the library can; elsewhere the search runs to its end.
    void StopSearch();

private:
    struct Library;

    std::unique_ptr<const Library> library;
    void* m_nEngine;
};
