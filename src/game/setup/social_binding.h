#pragma once

#include "app/shell/error_code_manager.h"
#include "persistence/wire/account_records.h"

// Signs in with the platform account and binds it to this installation's user, under the loading overlay. A
// failure also opens the error dialog. Either callback may be empty; both may outlive their screen.
void BindSocialAccount(std::function<void(const UserSocialDto&)> success,
                       std::function<void(ErrorCode)> failure);
