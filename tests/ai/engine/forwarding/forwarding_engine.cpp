// A search engine with nothing but the calls that the game must have, each passed on to the engine of this
// build beside it. It shows that the game asks no more of a library than those.

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "engine/shogi_engine_api.h"

namespace {

// Gives the handle of the real engine, found beside this library. The static is set on the first
// call and shared by later ones, across threads too; if loading throws, it stays unset and the
// next call tries again.
void* Ours() {
    static void* const library = [] {
        Dl_info self{};
        // The address of a function in this library makes dladdr report this library's own file.
        dladdr(reinterpret_cast<void*>(&Ours), &self);
        const std::filesystem::path beside = std::filesystem::path(self.dli_fname).parent_path();
        // RTLD_LOCAL keeps the real engine's symbols out of the global scope, where they would
        // share names with the functions below.
        void* const loaded = dlopen((beside / "libShogiEngine.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!loaded) throw std::runtime_error(dlerror());
        return loaded;
    }();
    return library;
}

// Looks the name up on each call. Searching by handle finds the real engine's function and not the
// one of the same name here.
template <typename Function>
Function* Our(const char* name) {
    return reinterpret_cast<Function*>(dlsym(Ours(), name));
}

}  // namespace

// The signature comes from the declaration in the API header, so a call cannot drift from it:
// FORWARD(FindMove, engine, side) looks up "FindMove" with that type and calls it with engine and
// side. The return also suits void functions, as it returns a void expression.
#define FORWARD(name, ...) return Our<decltype(::name)>(#name)(__VA_ARGS__)

extern "C" {

void* ConstructEngine() { FORWARD(ConstructEngine); }
int32_t DeleteEngine(void* engine) { FORWARD(DeleteEngine, engine); }
int32_t SetJongJokData(void* engine, const uint8_t* data, int32_t length) {
    FORWARD(SetJongJokData, engine, data, length);
}
void SetJosekiMode(void* engine, int32_t mode) { FORWARD(SetJosekiMode, engine, mode); }
void SetComLevel(void* engine, int32_t level) { FORWARD(SetComLevel, engine, level); }
void SetKifuMove(void* engine, int32_t index, const uint8_t* move) {
    FORWARD(SetKifuMove, engine, index, move);
}
void GetKifuMove(void* engine, int32_t index, uint8_t* move) { FORWARD(GetKifuMove, engine, index, move); }
int32_t AddMoveToKifu(void* engine, const int16_t* move, int32_t nCounter, const int16_t* board,
                      const uint8_t* upperStand, const uint8_t* lowerStand, int32_t judge) {
    FORWARD(AddMoveToKifu, engine, move, nCounter, board, upperStand, lowerStand, judge);
}
void UpdateBoard(void* engine, const int16_t* board, const uint8_t* upperStand, const uint8_t* lowerStand,
                 int32_t nCounter, int32_t reserved1, int32_t reserved2, int32_t firstSide) {
    FORWARD(UpdateBoard, engine, board, upperStand, lowerStand, nCounter, reserved1, reserved2, firstSide);
}
int32_t GetSituation(void* engine, int32_t depth, int32_t side) {
    FORWARD(GetSituation, engine, depth, side);
}
void FindMove(void* engine, int32_t side) { FORWARD(FindMove, engine, side); }
int32_t GetMoves(void* engine, int16_t* move, int32_t* result, int32_t side) {
    FORWARD(GetMoves, engine, move, result, side);
}
int32_t GetEngineThinkProgress(void* engine) { FORWARD(GetEngineThinkProgress, engine); }
}
