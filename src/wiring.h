#pragma once

// The one place that ties the floors together: it connects the hooks of lower folders to the features above
// them. Call once, after the Profile and the Application have been made and before the first frame.
void WireGame();

// The scene with which a run begins.
inline constexpr char kFirstScene[] = "First";
