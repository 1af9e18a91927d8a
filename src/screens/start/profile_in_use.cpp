/*
 * Runs a small application of its own that shows one scene and returns an exit code of 1. Tell()
 * blocks in Run() until the window's Close() quits the application, and only then closes the
 * preferences.
 */
#include "screens/start/profile_in_use.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scenes.h"

int ProfileInUse::Tell(const QString& folder) {
    // The other game's store is read for its language, and never written.
    Preferences::OpenToRead(folder + "/preferences.json");
    // The preferences are opened before this, so that SetLanguage() can find the player's choice
    // in them.
    Application application(AudioOutput::Speakers());
    Language::SetLanguage();
    Scenes::Instance().Load("ProfileInUse");
    application.Run();
    Preferences::Close();
    return 1;
}

void ProfileInUse::Start() {
    Log::Info("The window says: " + Localization::GetText("start.profileInUse").simplified());
}

void ProfileInUse::Close() { Application::Instance().Quit(); }

REGISTER_QML_TYPE(ProfileInUse)
#include "moc_profile_in_use.cpp"
