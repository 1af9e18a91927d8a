#pragma once

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>

// The key-value store of settings and progress. Reads come from memory; a value of another type reads as
// the fallback. The store flushes itself shortly after a change. Until Open it lives in memory only.
// Main thread only.
namespace Preferences {

// An unreadable file is set aside under another name and the store starts empty.
void Open(const QString& path);
// Flushes, then forgets the file and every value.
void Close();

int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = "");

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

bool HasKey(const QString& key);
QStringList Keys();
void DeleteKey(const QString& key);
void DeleteAll();

// Replaces the file in one step. A failure is logged, keeps the old file and returns false.
bool Flush();

// Makes all of `changes` durable together or none of them: flushes inside are held back, and an exception
// (which is thrown on) or a failed write (false) takes the changes back.
bool Commit(const std::function<void()>& changes);

// Hears each time the file has been replaced, while the token lives: how tests stop a process between two
// writes.
[[nodiscard]] std::shared_ptr<void> ListenToWrites(std::function<void()> listener);

}  // namespace Preferences

// One stored value: its type, key and default together. A bool is stored as 1 or 0 and only 1 is true.
//     inline const Preference<int> Diamond{"DiamondSave", 0};
template <typename T>
struct Preference {
    QString key;
    T fallback{};

    T Get() const {
        if constexpr (std::is_same_v<T, QString>) {
            return Preferences::GetString(key, fallback.isNull() ? QString("") : fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return Preferences::GetFloat(key, fallback);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Preferences::GetInt(key, fallback) == 1;
        } else {
            return Preferences::GetInt(key, fallback);
        }
    }

    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, QString>) {
            Preferences::SetString(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Preferences::SetFloat(key, value);
        } else {
            Preferences::SetInt(key, value);
        }
    }

    // The same stored number, read as on or off.
    Preference<bool> AsSwitch() const { return {key, fallback == 1}; }

    bool Exists() const { return Preferences::HasKey(key); }
    void Delete() const { Preferences::DeleteKey(key); }
};

// A stored number that is read within its bounds whatever the store holds, so that every reader sees one
// value.
struct BoundedPreference : Preference<int> {
    int low = 0, high = 0;

    int Get() const { return std::clamp(Preference<int>::Get(), low, high); }
};
