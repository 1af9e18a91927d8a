#pragma once

#include "platform/behaviour.h"
#include "platform/run_long.h"
#include "takeover/takeover_custom.h"
#include "takeover/user_save_data.h"

// The run's one backup client, and the two ways in which a backup replaces this device's save data.
class UsedTakeover {
public:
    enum class UidState { NoUid, UidExists, UidMismatch, None };
    static inline UidState State = UidState::NoUid;
    static inline const RunLong fresh{State};

    // The first use asks the server about the stored uid.
    static const BM::TakeoverCustom& Instance();

    // Makes this the device of `backup`, whose data is `snapshot`. When the store cannot be written it
    // returns false and nothing has changed.
    static bool Restore(const BM::TakeoverCustomDto& backup, const BM::UserSaveData& snapshot);
    // Resets a device whose backup has moved to another, and opens the title.
    static void DeleteAll();

private:
    static void NoUid();
    static void UidExists(const BM::TakeoverCustomJson& json);
    static void UidMismatch(const BM::TakeoverCustomJson& json);
};

// As it starts, asks whether this device still holds its backup, and brings the backup up to date.
class ChackUidReturn : public Behaviour {
    Q_OBJECT

public:
    static void CheckUID();
    static void SendData();

protected:
    void Start() override;
};
