#pragma once

#include <vector>

#include "ai/kp.h"
#include "rules/kyokumen.h"

// The values that the learning tools train, or a step for each of them.
struct LayoutTables {
    static constexpr int komaNumKKP = 11;

    // By piece kind, king and piece square, as KP::Table.
    std::vector<float> KP = std::vector<float>(std::tuple_size_v<KP::Table>);
    // By piece kind, own king, other king and piece square, all as the piece's owner sees them.
    std::vector<float> KKP = std::vector<float>(komaNumKKP * KP::masuNum * KP::masuNum * KP::masuNum);

    // What the pieces' places are worth to the first player; 0 when a king is missing.
    float Value(const Kyokumen& k) const;
    // Moves each entry of that sum by `amount`, the way that raises the value.
    void Raise(const Kyokumen& k, float amount);
};
