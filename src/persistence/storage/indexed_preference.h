#pragma once

#include "platform/preferences.h"

// A family of stored values, whose keys are a prefix and their indices joined by "_".
template <typename T, typename... Indices>
struct IndexedPreference {
    static Preference<T> At(const char* prefix, Indices... indices) {
        return {prefix + QStringList{QString::number(indices)...}.join('_')};
    }

    struct Load {
        const char* prefix;
        T operator()(Indices... indices) const { return At(prefix, indices...).Get(); }
    };
    struct Record {
        const char* prefix;
        void operator()(Indices... indices, const T& value) const { At(prefix, indices...).Set(value); }
    };
};

// Declares `load(indices...)` and `record(indices..., value)`; the type of the value precedes those of the
// indices.
#define INDEXED_PREFERENCE(load, record, prefix, ...)                   \
    inline constexpr IndexedPreference<__VA_ARGS__>::Load load{prefix}; \
    inline constexpr IndexedPreference<__VA_ARGS__>::Record record{prefix};
