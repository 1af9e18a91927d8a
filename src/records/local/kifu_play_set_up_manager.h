#pragma once

#include <optional>

#include "kifu/codec/server_send.h"
#include "platform/behaviour.h"
#include "platform/run_long.h"
#include "platform/views/input_field_view.h"
#include "platform/views/text_view.h"

// Holds the record that is about to be replayed, and the developers' tools for records. The set-ups of the
// lessons and of a mate problem derive from it. RecordTools.qml is the look of the tools.
class KifuPlaySetUpManager : public Behaviour {
    Q_OBJECT
    OPTIONAL_SCENE_REF(InputFieldView, idInputField)
    // Tells how the last load went.
    OPTIONAL_SCENE_REF(TextView, dataText)
    // Shown once a record is there.
    OPTIONAL_SCENE_REF(SceneObject, successButton)

public:
    using OnLoaded = std::function<void(const KifuData&)>;
    static constexpr char dataSplit = ',';

    // What the replay screen opens with.
    static inline std::optional<KifuData> replayData;
    static inline int replayId = 0;
    static inline const RunLong fresh{replayData, replayId};

    // The last id asked of the server.
    int id = 0;
    // The findings of a list run, a line for each record.
    QString debugLoadString;

    virtual void LoadSuccess(const KifuData& data);
    void LoadFailure(int result);
    Q_INVOKABLE virtual void KifuPlayGo();
    Q_INVOKABLE void Title();

    // Loads the record whose id is typed.
    Q_INVOKABLE void LoadData();
    // A failure goes to LoadFailure.
    void LoadData(int value, const OnLoaded& success);
    // Collects the mate chances of the records whose ids are typed, with commas between them.
    Q_INVOKABLE void LoadDataDebug();
    // Writes the mate chances of the built-in records to LogPath.
    Q_INVOKABLE void CreateTest() { Run(CreateCyecle()); }
    static QString LogPath();

protected:
    void Start() override;
    void ShowLoaded();

private:
    void LoadNextOfList();
    void LoadSuccessDebug(const KifuData& data);
    Routine CreateCyecle();
    static void TextSave(const QString& txt);

    QList<int> debugInt;
    int debugCount = 0;
};
