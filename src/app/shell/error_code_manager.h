#pragma once

#include <optional>

#include "platform/run_long.h"
#include "platform/views/text_view.h"

enum ErrorCode { E0, E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14, E15, E16 };

namespace ErrorCodeManager {

// Shows the code to the player and reports it. `message` replaces the dialog's advice to check the connection
// where something else went wrong.
void OpenDialog(ErrorCode errorCode, const QString& generateId, std::optional<int> int1 = std::nullopt,
                const QString& string1 = {}, const QString& message = {});

// Only reports it; nothing waits for the answer.
void InsertErrorCode(ErrorCode code, const QString& generateId, std::optional<int> int1 = std::nullopt,
                     const QString& string1 = {});

}  // namespace ErrorCodeManager

// Shows one error's number and leads back to the title. Later dialogs lie above earlier ones.
class ErrorCodeDialog : public SceneObject {
    Q_OBJECT
    SCENE_REF(TextView, errorCodeText)
    SCENE_REF(TextView, messageText)

public:
    static void Create(ErrorCode errorCode, const QString& message = {});

    Q_INVOKABLE void ChangeScene();

private:
    static inline double sortingOrder = 0;
    static inline const RunLong fresh{sortingOrder};

    bool isFirst = true;
};
