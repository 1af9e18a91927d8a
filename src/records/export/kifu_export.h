#pragma once

#include <span>

#include "platform/behaviour.h"
#include "platform/run_long.h"
#include "records/export/kifu_text.h"

// Takes a record out of the game, as a file or through the clipboard. ExportDialogs.qml is its look.
class KifuExport : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, exportDialog)
    SCENE_REF(SceneObject, exportSuccessDialog)
    SCENE_REF(SceneObject, exportFailureDialog)
    SCENE_REF(SceneObject, exportEmptyDialog)
    // Where the last export went.
    VIEW_PROPERTY(QString, destinationText, DestinationText, QString())

public:
    enum Way { KifFile, CsaFile, KifClipboard, CsaClipboard };
    Q_ENUM(Way)

    // The saved game's slot or the online list's row that is to be exported, from 1.
    static inline int slotNum = 0;
    static inline const RunLong fresh{slotNum};

    // The players of a saved game, and those of an online row, whose title is the opponent's name.
    static KifuText::Names GetSengoName(int level, int order);
    static KifuText::Names GetSengoName(const KifuData& row);

    // The records of every saved slot that holds one, in slot order, as one text; each but slot 1's
    // follows a ";" (in CSA on a line of its own).
    static QString GetCsaText();
    static QString GetKifText();
    // The records of an online list, in its order; each but the first follows a line ";".
    static QString GetCsaText(std::span<const KifuData> list);
    static QString GetKifText(std::span<const KifuData> list);

    // Asks in which way; the answer is the signal `chosen`.
    Q_INVOKABLE void Open(int number);
    Q_INVOKABLE void ExportSavedGame(KifuExport::Way way);
    // A row whose record holds no move has nothing to write, and says so.
    void ExportOnlineRow(const KifuData& row, Way way);
    void NothingToExport();
    // Puts the choice away, for a record that turned out not to be exportable.
    void Close();

signals:
    void chosen(KifuExport::Way way);

private:
    void Export(const KifuData& record, const KifuText::Names& names, Way way);
    void Finish(bool succeeded);
};
