#pragma once

#include "platform/run_long.h"

// The developers' switch that lets two computer levels play each other. GameMoveController offers it under
// its own name.
struct CpuVsCpu {
    static inline bool CPUvsCPUMode = false;
    // Black's level and White's.
    static inline int CPULevel1 = 7;
    static inline int CPULevel2 = 1;
    static inline const RunLong fresh{CPUvsCPUMode, CPULevel1, CPULevel2};
};
