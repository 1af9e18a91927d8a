#pragma once

// Puts the desktop's stand-ins in place of the phone's ad, store, sign-in and measurement services.
void InstallDesktopServices();
