/*
 * Plays one user against the hub without a game window. The constructor puts the user into the
 * server's database, Join or Comeback opens a stream and stores the seat in member, and Ready and
 * Act then use that seat's room. Broadcasts arrive through the receiver methods and gather in
 * public fields for the test to read.
 */
#include "tests/support/hub_player.h"

#include "persistence/storage/my_page_data.h"

using namespace ServiceDefinition;

HubPlayer::HubPlayer(TestServer& server, const QString& id, int rate, const QString& name)
    : id(id), name(name.isEmpty() ? id : name), port(server.Hub().Port()) {
    // A known user is kept, but the profile is replaced, so a second HubPlayer with the same id
    // sets the rating anew.
    server.Sql().Run("INSERT OR IGNORE INTO users (generate_id) VALUES (?)", {id});
    server.Sql().Run(
        "REPLACE INTO profiles (generate_id, name, rank, rate, count_all, count_win, win_consective, "
        "tactics, "
        "log_battle) VALUES (?, ?, ?, ?, 30, 17, 2, 1, '3_1,2_3,5_2,4_0,1_0,')",
        {id, this->name, MyPageData::RateToRankIndex(rate), rate});
}

void HubPlayer::Connect() {
    // The client refers to the channel, so it goes before the channel is replaced.
    client.reset();
    channel = HubChannel::Connect("127.0.0.1", port);
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return channel->HasConnected(); }));
    client = std::make_unique<RoomHubClient>(*channel, static_cast<IRoomHubReceiver&>(*this));
}

void HubPlayer::Join(const QString& key) {
    Connect();
    const std::optional<JoinResult> reply =
        Call(IRoomHub::Join{.generateId = id, .name = name, .friendKey = key});
    EXPECT_TRUE(reply) << "the hub refused " << id.toStdString() << "'s join";
    // A refused join clears the seat, so none from an earlier game remains.
    member = reply ? reply->RoomMember : RoomMember();
}

bool HubPlayer::Comeback() {
    Connect();
    const std::optional<ComebackResult> reply = Call(IRoomHub::Comeback{id});
    member = reply ? reply->RoomMember : RoomMember();
    return !member.RoomId.isEmpty();
}

std::optional<KyokuInit> HubPlayer::Ready(bool requestInit) {
    const auto reply = Call(IRoomHub::Ready{member.RoomId, id, 0, requestInit});
    EXPECT_TRUE(reply) << "the hub refused " << id.toStdString() << "'s ready";
    // A failed call and a reply without a KyokuInit both come back as none; only the first is
    // reported.
    return reply.value_or(std::nullopt);
}

bool HubPlayer::Act(const QString& command) {
    const std::optional<bool> reply = Call(IRoomHub::Act{member.RoomId, id, 0, command});
    EXPECT_TRUE(reply) << "the hub refused " << id.toStdString() << "'s " << command.toStdString();
    return reply.value_or(false);
}

bool HubPlayer::Act(ReproductionAction action) {
    action.playerIndex = Seat();
    return Act(action.GetStringFormat());
}

bool HubPlayer::Play(const QString& moves) {
    const PackedKifu::Replay game = PackedKifu::Validate(moves.toStdString());
    if (!game) throw std::invalid_argument(game.error);
    // The turn is the number of moves so far: kQuickMate sends 0052KI as turn 7.
    return Act({.te = game.moves.back(), .turn = static_cast<int>(game.moves.size())});
}

void HubPlayer::OnAct(const ActResponse& ar) {
    // The members are replaced by each broadcast, while the commands add up.
    members = ar.Members;
    commands += ar.CommandList;
}
