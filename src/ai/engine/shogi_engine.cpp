/*
 * Binds a shared library's calls at run time and drives one engine instance through them. The
 * constructor loads the library, creates the instance and seeds it where the library allows; the
 * other methods turn the game's types into plain arrays and pass them on. Search leaves its result
 * inside the engine, so GetMoves has to follow it, as in FindMove.
 */
#include "ai/engine/shogi_engine.h"

#include <dlfcn.h>

#include <bit>
#include <climits>
#include <filesystem>

#include "engine/shogi_engine_api.h"
#include "platform/random.h"

namespace {

constexpr int kSituationDepth = 4;

using MoveFields = std::array<std::int16_t, 6>;

// Goes by the running program's own path, not the working directory: a program /opt/game/bin/app
// gets /opt/game/lib/libShogiEngine.so under the default name.
std::filesystem::path DefaultLibrary() {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return programs.parent_path() / "lib" / ("lib" + ShogiEngine::libraryName + ".so");
}

template <typename Pointer>
Pointer* Loaded(Pointer* result) {
    if (!result) throw std::runtime_error(dlerror());
    return result;
}

}  // namespace

// Every library has the calls that the game makes in each game; ours also takes a seed and stops a search on
// request, which another may not.
struct ShogiEngine::Library {
    explicit Library(const std::filesystem::path& path)
        : file(Loaded(dlopen(path.c_str(), RTLD_NOW)), dlclose) {}

    // Declared before the imports because members are initialised in this order, and the imports
    // look their symbols up in it.
    std::unique_ptr<void, int (*)(void*)> file;

    template <typename Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(dlsym(file.get(), name));
    }

// The type comes from the API header and the symbol from the member's name, so header and library
// must agree. A missing symbol throws.
#define IMPORT(name) decltype(&::name) name = Loaded(Find<decltype(::name)>(#name))
// Stays null when the library lacks the symbol, so test it before calling.
#define OPTIONAL_IMPORT(name) decltype(&::name) name = Find<decltype(::name)>(#name)
    IMPORT(ConstructEngine);
    IMPORT(DeleteEngine);
    IMPORT(SetJongJokData);
    IMPORT(SetJosekiMode);
    IMPORT(SetComLevel);
    IMPORT(SetKifuMove);
    IMPORT(AddMoveToKifu);
    IMPORT(UpdateBoard);
    IMPORT(GetSituation);
    IMPORT(FindMove);
    IMPORT(GetMoves);
    IMPORT(GetEngineThinkProgress);
    OPTIONAL_IMPORT(SeedEngine);
    OPTIONAL_IMPORT(StopSearch);
#undef OPTIONAL_IMPORT
#undef IMPORT
};

ShogiEngine::ShogiEngine() : ShogiEngine(DefaultLibrary()) {}

ShogiEngine::ShogiEngine(const std::filesystem::path& libraryFile)
    : library(std::make_unique<Library>(libraryFile)), m_nEngine(library->ConstructEngine()) {
    // Throwing here skips the destructor, so DeleteEngine gets no null, while the library member
    // still closes the file.
    if (!m_nEngine) throw std::runtime_error("out of memory");
    if (library->SeedEngine) library->SeedEngine(m_nEngine, Random::Range(0, INT_MAX));
}

// The instance goes first; the library is unloaded afterwards, when the members are destroyed.
ShogiEngine::~ShogiEngine() { library->DeleteEngine(m_nEngine); }

void ShogiEngine::SetJongJokData(std::span<const std::uint8_t> data) {
    library->SetJongJokData(m_nEngine, data.data(), data.size());
    library->SetJosekiMode(m_nEngine, 1);
}

void ShogiEngine::SetComLevel(int level) { library->SetComLevel(m_nEngine, level); }

void ShogiEngine::SetKifuMove(int number, const MOVE& move) {
    // These slots count from 0, so move 1 goes to slot 0. AddMoveToKifu passes its number
    // unchanged.
    library->SetKifuMove(m_nEngine, number - 1, move.ToBytes().data());
}

int ShogiEngine::AddMoveToKifu(int number, const MOVE& move, const EnginePosition& after) {
    return library->AddMoveToKifu(m_nEngine, std::bit_cast<MoveFields>(move).data(), number,
                                  after.board.data(), after.stands[1].data(), after.stands[0].data(), true);
}

void ShogiEngine::UpdateBoard(const EnginePosition& start, int nCounter) {
    library->UpdateBoard(m_nEngine, start.board.data(), start.stands[1].data(), start.stands[0].data(),
                         nCounter, 0, false, 0);
}

int ShogiEngine::GetSituation(int side) { return library->GetSituation(m_nEngine, kSituationDepth, side); }

void ShogiEngine::Search(int side) { library->FindMove(m_nEngine, side); }

int ShogiEngine::GetMoves(MOVE& move, int side) {
    MoveFields fields{};
    std::int32_t result[2]{};
    library->GetMoves(m_nEngine, fields.data(), result, side);
    move = std::bit_cast<MOVE>(fields);
    return result[0];
}

MOVE ShogiEngine::FindMove(int side) {
    Search(side);
    MOVE move;
    GetMoves(move, side);
    return move;
}

int ShogiEngine::GetEngineThinkProgress() const { return library->GetEngineThinkProgress(m_nEngine); }

void ShogiEngine::StopSearch() {
    if (library->StopSearch) library->StopSearch(m_nEngine);
}
