/*
 * Tells what this player may still do with a tag, from the player's own id and three stored lists
 * of tag ids. The questions about New, like and hide combine not owning the tag with its absence
 * from a list, and the setters append to those same lists.
 */
#include "records/browser/tag_logs.h"

#include <QStringList>

#include "app/shell/kept.h"
#include "persistence/storage/save_data.h"

namespace {

// Well within the 16 KiB that the server takes of a form.
constexpr qsizetype kLongestSentNG = 12 * 1024;

bool IsListed(const StoredIdList& log, int id) { return log.Contains(id); }
void Append(const StoredIdList& log, int id) { log.Append(id); }

}  // namespace

bool TagLogs::IsOwn(const QString& ownerId) { return ownerId == SaveData::GenerateId.Get(); }

bool TagLogs::IsNew(int id, const QString& ownerId) {
    return !IsOwn(ownerId) && !IsListed(SaveData::OnlineTagNewLog, id);
}

bool TagLogs::IsLike(int id, const QString& ownerId) {
    return !IsOwn(ownerId) && !IsListed(SaveData::OnlineTagLikeLog, id);
}

bool TagLogs::IsNG(int id, const QString& ownerId) { return !IsOwn(ownerId) && !IsNGTarget(id); }
bool TagLogs::IsNGTarget(int id) { return IsListed(SaveData::OnlineTagNGLog, id); }

QString TagLogs::NGSent() {
    const QList<int> hidden = SaveData::OnlineTagNGLog.Ids();
    QString sent;
    // Goes from the newest back but prepends, so the stored order is kept: 5, 12, 7 give
    // "5_12_7_". Stopping at the first id that does not fit leaves an unbroken run of the newest.
    for (qsizetype index = hidden.size() - 1; index >= 0; --index) {
        const QString piece = QString::number(hidden[index]) + '_';
        if (sent.size() + piece.size() > kLongestSentNG) break;
        sent.prepend(piece);
    }
    return sent;
}

void TagLogs::SetNew(int id) { Append(SaveData::OnlineTagNewLog, id); }
bool TagLogs::SetLike(int id) {
    return Kept::Commit([id] { Append(SaveData::OnlineTagLikeLog, id); }, "kept.tagLike");
}

bool TagLogs::SetNG(int id) {
    return Kept::Commit([id] { Append(SaveData::OnlineTagNGLog, id); }, "kept.tagHide");
}
