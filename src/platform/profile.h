#pragma once

#include <QString>
#include <stdexcept>

// One player's folder on this machine, held against other processes while the object lives:
//     preferences.json   the preference store      files/      the game's data folder
//     game.log           the log                   services/   what the phone services' stand-ins remember
//     settings/          overrides of the built-in settings
class Profile {
public:
    // The folder of the named profile under the user's data home. Throws std::invalid_argument for a name
    // that is not a plain word.
    static QString FolderOf(const QString& name);

    // Opens the preferences and the log there. Throws std::runtime_error when the folder cannot be made or
    // another process holds it. Holding it writes nothing, so a full disk opens it as an empty one does, and
    // the hold ends with its process however that ends.
    explicit Profile(const QString& folder);
    // What the constructor throws when another game holds the folder.
    struct InUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    static bool IsOpen();
    // These throw std::logic_error while no profile is open.
    static QString Folder();
    static QString DataFolder();
    static QString ServicesFolder();

private:
    // The folder, held by an exclusive lock of the system while it is open.
    int lock = -1;
};
