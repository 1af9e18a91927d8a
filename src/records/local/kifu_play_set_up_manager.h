#pragma once

#include "platform/behaviour.h"
#include "platform/views/input_field_view.h"
#include "platform/views/text_view.h"
#include "records/codec/server_send.h"

// Takes a record to the replay. The developers' set-up screens ask for one by its id, and have the three
// views.
class KifuPlaySetUpManager : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(InputFieldView, idInputField)
    OPTIONAL_SCENE_REF(TextView, dataText)
    OPTIONAL_SCENE_REF(SceneObject, successButton)

public:
    // Of the last request.
    int id = 0;

    // The record whose id has been typed.
    Q_INVOKABLE void LoadData();
    void LoadData(int recordId, std::function<void(const KifuData&)> success,
                  BoardGame::ServerSend::OnFailure failure);
    // A record with an illegal move fails instead.
    void LoadSuccess(const KifuData& record);
    // 0 says that there is no such record, anything else that it is malformed.
    void LoadFailure(int code);

    Q_INVOKABLE void KifuPlayGo();
    Q_INVOKABLE void Title();

protected:
    void Start() override;

private:
    void Report(const QString& text, bool loaded);
};
