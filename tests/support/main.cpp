#include <gtest/gtest.h>

#include "tests/support/offscreen_process.h"

// Qt, the font libraries and the drivers keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libQt6Qml\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const OffscreenProcess process(argc, argv);
    return RUN_ALL_TESTS();
}
