/*
 * Builds the CSA or KIF text of saved games and online rows, and exports one record to the
 * clipboard or a file. ExportSavedGame and ExportOnlineRow find the record and its names, Export
 * delivers the text, and Finish shows how it went; without a game or moves, NothingToExport takes
 * over. Open must come before ExportSavedGame, because it sets the slot to load.
 */
#include "records/export/kifu_export.h"

#include "app/l10n/language.h"
#include "app/l10n/localization.h"
#include "kifu/store/saved_games.h"
#include "persistence/storage/save_data.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/profile.h"
#include "platform/string_extensions.h"
#include "records/export/kifu_csa_converter.h"

namespace {

constexpr Trilingual kSavedIn{"保存したファイルは\n{0}\nにあります", "The saved file is in\n{0}",
                              "保存的文件位于場所\n{0}\n"};

using TextWriter = QString (*)(const KifuData&, const KifuText::Names&);

QString SavedTexts(TextWriter write, const QString& separator) {
    QString texts;
    // Slots count from 1, and those without a game are skipped.
    for (int slot = 1; slot <= SaveData::UserKifuMax(); ++slot) {
        const auto game = SavedGames::KifuLoad(slot);
        if (!game) continue;
        if (slot != 1) texts += separator;
        texts += write(*game, KifuExport::GetSengoName(game->level, game->order));
    }
    return texts;
}

QString ListTexts(TextWriter write, std::span<const KifuData> list) {
    QStringList texts;
    for (const KifuData& row : list) texts << write(row, KifuExport::GetSengoName(row));
    return texts.join(";\r\n");
}

// Puts the names in the order of play: the user comes first when `order` is 0 and second
// otherwise. An unnamed user against level 3 with order 1 gives "CPU Level3", "Player1".
KifuText::Names Seated(const QString& user, const QString& opponent, int order) {
    KifuText::Names names{user.isEmpty() ? "Player1" : user, opponent};
    if (order != 0) std::swap(names[0], names[1]);
    return names;
}

}  // namespace

KifuText::Names KifuExport::GetSengoName(int level, int order) {
    return Seated(SaveData::UserName.Get(), level < 0 ? "Guest" : "CPU Level" + QString::number(level),
                  order);
}

KifuText::Names KifuExport::GetSengoName(const KifuData& row) {
    // The title of an online row serves as the opponent's name.
    return Seated(row.player1Name, row.title, row.order);
}

QString KifuExport::GetCsaText() { return SavedTexts(KifuText::GetCsaTextToKifuData, ";\r\n"); }
QString KifuExport::GetKifText() { return SavedTexts(KifuText::GetKifTextToKifuData, ";"); }

QString KifuExport::GetCsaText(std::span<const KifuData> list) {
    return ListTexts(KifuText::GetCsaTextToKifuData, list);
}
QString KifuExport::GetKifText(std::span<const KifuData> list) {
    return ListTexts(KifuText::GetKifTextToKifuData, list);
}

void KifuExport::Open(int number) {
    slotNum = number;
    exportDialog->SetActive(true);
}

void KifuExport::ExportSavedGame(Way way) {
    const auto game = SavedGames::KifuLoad(slotNum);
    game ? Export(*game, GetSengoName(game->level, game->order), way) : NothingToExport();
}

void KifuExport::ExportOnlineRow(const KifuData& row, Way way) {
    if (row.kifu.empty()) {
        Log::Info("手が空");
        return NothingToExport();
    }
    Export(row, GetSengoName(row), way);
}

void KifuExport::NothingToExport() {
    Close();
    exportEmptyDialog->SetActive(true);
}

void KifuExport::Close() { exportDialog->SetActive(false); }

void KifuExport::Export(const KifuData& record, const KifuText::Names& names, Way way) {
    // `way` holds two choices at once, the format and the destination; this takes out the format.
    const bool kif = way == KifFile || way == KifClipboard;
    const QString text =
        (kif ? KifuText::GetKifTextToKifuData : KifuText::GetCsaTextToKifuData)(record, names);
    // The clipboard ways end here and write no file.
    if (way == KifClipboard || way == CsaClipboard) {
        Device::SetClipboard(text);
        SetDestinationText(Localization::GetText("export.copied"));
        return Finish(true);
    }
    const QString folder = Profile::DataFolder() + (kif ? "/KIF" : "/CSA");
    // Set before the write, because Finish opens the result dialog as soon as WriteGroup returns.
    SetDestinationText(StringExtensions::Format(kSavedIn.Now(), folder));
    Finish(KifuCSAConverter::WriteGroup(folder, "Kifu", text, kif ? ".kif" : ".csa"));
}

void KifuExport::Finish(bool succeeded) {
    // The export dialog closes first, so that it is not left open together with the result.
    Close();
    (succeeded ? exportSuccessDialog : exportFailureDialog)->SetActive(true);
}

REGISTER_QML_TYPE(KifuExport)
#include "moc_kifu_export.cpp"
