#pragma once

// The child process of IdleScreensInAWindow, which shows the game in a real window on the display that
// DISPLAY names and prints each screen's share of a core. Returns the process's exit code.
int RunIdleScreens(int& argc, char** argv);

inline constexpr const char* kIdleScreensOption = "--idle-screens";
