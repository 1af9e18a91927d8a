#include "online/results/resume_sequence.h"

#include "app/shell/kept.h"
#include "kifu/store/taikyoku_log.h"
#include "online/results/disconnect_warning.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_api.h"
#include "persistence/webapi/online_record_api.h"
#include "platform/log.h"

namespace {

constexpr char arraySplit = '_';
constexpr char dataSplit = ',';
constexpr int kPlatform = 0;
constexpr char kMarked[] = "1";
constexpr int kDenshoReturned = 2;
// A mark as the start of a game leaves it; one that owes a densho has its fifth field, and one written since
// the give-back is reported has all.
constexpr int kStartFields = 4;
constexpr int kAllFields = 9;
const QString kNotKept = "kept.onlineResult";
const QString kFriendDenshoNotKept = "kept.friendResultDensho";

// Inside a booking's commit, or for a game that nothing books: a mark that stays where the device cannot
// write is asked about again at a later start, which costs the player nothing.
void ForgetGameInPlay() {
    SaveData::GamePauseOnline.Set("");
    SaveData::OnlineGameInPlay.Set("");
    (void)Preferences::Flush();  // held back inside a booking's commit; otherwise a mark
}

}  // namespace

void ResumeSequence::Mark(const OnlineDto& enemy) {
    SaveData::GamePauseOnline.Set(QString::number(enemy.rank) + arraySplit + QString::number(enemy.rate));
    (void)Preferences::Flush();  // a mark, written again with the next change
}

void ResumeSequence::ClearMarks() {
    SaveData::GamePauseOnline.Set("");
    SaveData::GamePause.Set("");
    (void)Preferences::Flush();  // marks; one left standing is settled by the server's record
}

void ResumeSequence::Enter(const GameInPlay& game) {
    QStringList fields{game.playId, QString::number(game.side), QString::number(game.enemyRank),
                       QString::number(game.enemyRate)};
    if (game.denshoOwed) {
        fields << kMarked << game.enemyId << QString::number(game.moves) << QString::number(game.playTime)
               << (game.friendGame ? kMarked : "0");
    }
    SaveData::OnlineGameInPlay.Set(fields.join(dataSplit));
    (void)Preferences::Flush();  // a mark, written again with the next change
}

std::optional<ResumeSequence::GameInPlay> ResumeSequence::InPlay() {
    const QStringList fields = SaveData::OnlineGameInPlay.Get().split(dataSplit);
    const bool known =
        fields.size() == kStartFields || fields.size() == kStartFields + 1 || fields.size() == kAllFields;
    if (!known || fields[0].isEmpty()) return std::nullopt;
    return GameInPlay{fields[0],
                      fields[1].toInt(),
                      fields[2].toInt(),
                      fields[3].toInt(),
                      fields.value(4) == kMarked,
                      fields.value(5),
                      fields.value(6).toInt(),
                      fields.value(7).toInt(),
                      fields.value(8) == kMarked};
}

void ResumeSequence::Booked() {
    SaveData::OnlineGameInPlay.Set("");
    ClearMarks();
}

// Where the device cannot write, the mark is kept in memory and reaches the file with the next change that
// does; a process that ends before then leaves the mark as it was.
void ResumeSequence::OweDensho(const BM::GameHistory::DenshoUse& use, bool friendGame) {
    std::optional<GameInPlay> game = InPlay();
    if (friendGame && !game) game = GameInPlay{.playId = use.play_id, .friendGame = true};
    if (!game) return;
    game->denshoOwed = true;
    game->enemyId = use.generate_id_enemy;
    game->moves = use.play_count;
    game->playTime = use.play_time;
    Enter(*game);
}

void ResumeSequence::BookBeforeTheNext(std::function<void()> unanswered) {
    if (!Instance) return Kept::SayNotStored("kept.gameBefore");
    Instance->GameRecordOnline("kept.gameBefore", unanswered);
}

std::optional<OnlineRating::Result> ResumeSequence::ServerResult(const OnlineRecordJson& reply) {
    if (reply.onlineRecordList.isEmpty()) return std::nullopt;
    // How the server saw it end decides: only a loss while away from the hub is one by disconnection.
    switch (reply.onlineRecordList.first().result) {
        case 0: return OnlineRating::Won;
        case 1: return OnlineRating::Lost;
        case 2: return OnlineRating::Drawn;
        default: return OnlineRating::Disconnected;
    }
}

void ResumeSequence::Resume() {
    GameRecordOnline(kNotKept);
    GameRecord();
}

// Only the game that is still in play when the answer comes is booked, and only once.
void ResumeSequence::GameRecordOnline(const QString& notKept, const std::function<void()>& unanswered) {
    const std::optional<GameInPlay> game = InPlay();
    if (!game) return void(BookMark(notKept));
    if (game->friendGame) return GiveBackDensho(*game);
    const auto still = [playId = game->playId] {
        const std::optional<GameInPlay> now = InPlay();
        return now && now->playId == playId;
    };
    OnlineRecord::GetOnlineRecordPlayIDOnlyList(game->playId, kPlatform, game->side,
                                                WhileAlive([=, this](const OnlineRecordJson& reply) {
                                                    if (still()) OnServerRecord(*game, reply, notKept);
                                                }),
                                                WhileAlive([=, this] {
                                                    if (still())
                                                        OnServerUnreachable(*game, notKept, unanswered);
                                                }));
}

// A game that the server never saw end has only the mark to go by.
void ResumeSequence::OnServerRecord(const GameInPlay& game, const OnlineRecordJson& reply,
                                    const QString& notKept) {
    const std::optional<OnlineRating::Result> result = ServerResult(reply);
    Log::Info(QString("Settling %1 from the server: %2").arg(game.playId).arg(result ? int(*result) : -1));
    if (!result) {
        if (BookMark(notKept)) ForgetGameInPlay();
        return;
    }
    BookOnline(*result, game.enemyRank, game.enemyRate, notKept);
}

// Without a mark, the game waits for a start that reaches the server.
void ResumeSequence::OnServerUnreachable(const GameInPlay& game, const QString& notKept,
                                         const std::function<void()>& unanswered) {
    Log::Error("The server did not tell how " + game.playId + " ended");
    if (SaveData::GamePauseOnline.Get().isEmpty()) {
        if (unanswered) unanswered();
        return;
    }
    if (BookMark(notKept)) ForgetGameInPlay();
}

bool ResumeSequence::BookMark(const QString& notKept) {
    const QString mark = SaveData::GamePauseOnline.Get();
    if (mark.isEmpty()) return true;
    const QStringList enemy = mark.split(arraySplit);
    return BookOnline(OnlineRating::Disconnected, enemy.value(0).toInt(), enemy.value(1).toInt(), notKept);
}

bool ResumeSequence::BookOnline(OnlineRating::Result result, int enemyRank, int enemyRate,
                                const QString& notKept) {
    const int oldRank = SaveData::OnlineRank.Get(), oldRate = SaveData::OnlineRate.Get();
    const std::optional<GameInPlay> game = InPlay();
    const bool denshoOwed = game && game->denshoOwed;
    // A booking that the device could not keep leaves the game marked, to be booked at a later start.
    if (!Kept::Commit(
            [&] {
                OnlineRating::Book(result, enemyRank, enemyRate);
                SaveData::Credit(SaveData::OnlinePlayIdCount, 1);
                if (denshoOwed) SaveData::Credit(SaveData::Densho, 1);
                ForgetGameInPlay();
            },
            notKept))
        return false;
    if (denshoOwed) ReportDenshoGivenBack(*game, oldRank, oldRate);
    // The server's profile, which the rankings and the matching read, follows as after a game's end.
    Online::UpdateAll();
    if (result == OnlineRating::Disconnected) DisconnectWarning::PenaltySet();
    SetSettledResult(result);
    resultMyPage->Initialize(oldRank, oldRate);
    SequenceActive = true;
    emit ratingChanged();
    return true;
}

void ResumeSequence::GiveBackDensho(const GameInPlay& game) {
    const int rank = SaveData::OnlineRank.Get(), rate = SaveData::OnlineRate.Get();
    if (!Kept::Commit(
            [] {
                SaveData::Credit(SaveData::Densho, 1);
                ForgetGameInPlay();
            },
            kFriendDenshoNotKept))
        return;
    ReportDenshoGivenBack(game, rank, rate);
}

// The server knows the opponent of the play id where the game did not; a mark from before the moves were
// kept reports none.
void ResumeSequence::ReportDenshoGivenBack(const GameInPlay& game, int rank, int rate) {
    BM::GameHistory::InsertDenshoUseHistory({.room_id = game.playId.section(arraySplit, 0, -2),
                                             .play_id = game.playId,
                                             .generate_id = SaveData::GenerateId.Get(),
                                             .generate_id_enemy = game.enemyId,
                                             .use_type = kDenshoReturned,
                                             .use_num = 1,
                                             .rank = rank,
                                             .rate = rate,
                                             .play_count = game.moves,
                                             .play_time = game.playTime});
}

void ResumeSequence::GameRecord() {
    const std::vector<TaikyokuLogData> games = TaikyokuLogData::Parse(SaveData::GamePause.Get());
    if (games.empty()) return;
    Log::Info("中断データ適用");
    TaikyokuLog::SetKyokumenLogData(games.front());
    SaveData::GamePause.Set("");
    (void)Preferences::Flush();  // both reach the file together, or both wait
}

REGISTER_QML_TYPE(ResumeSequence)
#include "moc_resume_sequence.cpp"
