/*
 * Checks the MessagePack form of the game's records byte by byte: what is written, what is
 * tolerated when read and what is refused with `Wire::Error`. Most tests turn hex into a record or
 * a record into hex and compare the two. Others check that user ids are masked when a reply is
 * turned into JSON for the log, that tables survive the compressed text form, and that a time
 * stamp counts down on the test's clock.
 */
#include "persistence/wire/wire_codec.h"

#include "persistence/wire/account_records.h"
#include "persistence/wire/commerce_records.h"
#include "persistence/wire/game_records.h"
#include "persistence/wire/statistics_records.h"
#include "persistence/wire/string_format.h"
#include "platform/log.h"
#include "platform/random.h"
#include "tests/support/fixtures.h"

namespace {

QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }
// Writes hex in the spelling that the expectations use, upper case with spaces. `Hex` reads the
// same spelling, since fromHex skips what is not a digit, so one literal can serve as input and as
// expected output.
QString Dump(const auto& record) { return Wire::Pack(record).toHex(' ').toUpper(); }

enum class Phase : int { Ready, Playing };

struct Seat : Wire::ValueRecord {
    float seconds = 0;
    Phase phase{};
    // The order here is the order on the wire: `seconds` is key 0 and `phase` is key 1.
    WIRE_FIELDS(seconds, phase)
};

TEST(WireCodec, WritesTheShortestForms) {
    EXPECT_EQ(Dump(BM::RankingDto{"u1", "Ann", 1200, 35, "JP"}),
              "95 A2 75 31 A3 41 6E 6E CD 04 B0 23 A2 4A 50");
    // 250 needs a uint8 (CC FA), and -1 fits in the one byte FF. One-byte negatives end at -32, so
    // -33 takes an int8 (D0 DF).
    EXPECT_EQ(Dump(std::tuple(250, -1, -33, 200)), "94 CC FA FF D0 DF CC C8");
    EXPECT_EQ(Dump(Seat{.seconds = 30, .phase = Phase::Playing}), "92 CA 41 F0 00 00 01");
}

TEST(WireCodec, KeepsNilApartFromEmpty) {
    // A0 is an empty text, 90 an empty list and C0 nil. Each has to come back as the same byte,
    // also when nil stands for the whole record.
    for (const char* bytes : {"92 A0 90", "92 A0 C0", "92 C0 90", "92 C0 C0", "C0"}) {
        EXPECT_EQ(Dump(Wire::Unpack<std::optional<HistoryKifuJson>>(Hex(bytes))), bytes);
    }
}

TEST(WireCodec, MissingKeysAreZeroAndExtraOrUnusedOnesAreSkipped) {
    EXPECT_EQ(BM::TakeoverCustomJson().savedata_var, -1);
    // Four elements end before this key. The field is then 0 and not the -1 that its initialiser
    // gives a record made in code.
    EXPECT_EQ(Wire::Unpack<BM::TakeoverCustomJson>(Hex("94 C0 C0 C2 C3")).savedata_var, 0);
    EXPECT_EQ(Dump(Wire::Unpack<OnlineTagLikeDto>(Hex("94 05 07 91 01 81 01 02"))), "92 05 07");
    // Five of eight keys arrive. The text "x" at key 3 is read past and written back as 0, while
    // the 9 behind it keeps its place.
    EXPECT_EQ(Dump(Wire::Unpack<UserSocialDto>(Hex("95 A1 67 C0 A1 75 A1 78 09"))),
              "98 A1 67 C0 A1 75 00 09 C0 C0 00");
    EXPECT_EQ(Wire::Unpack<SenkeiJson>(Hex("92 C0 92 C0 91 A1 70")).senkeiList.size(), 1);
    EXPECT_EQ(Wire::Unpack<Seat>(Hex("91 1E")).seconds, 30);
}

TEST(WireCodec, RefusesWhatIsNotTheRecord) {
    // Among these, CE 80 00 00 00 is 2147483648, one more than an int holds; 95 01 01 promises
    // five elements and brings two; DD, DB and DF announce billions of elements or bytes that
    // never come; C1 is a byte that MessagePack leaves unused.
    for (const char* bytes : {"", "C0", "01", "80", "91 CE 80 00 00 00", "91 CF FF FF FF FF FF FF FF FF",
                              "91 C0", "91 A0", "93 01 01 01", "95 01 01 C3 01 01", "95 01 01",
                              "DD FF FF FF FF", "91 DB 7F FF FF FF", "91 DF 7F FF FF FF", "91 C1"}) {
        EXPECT_THROW(Wire::Unpack<BM::Ad::AdDto>(Hex(bytes)), Wire::Error) << bytes;
    }
    EXPECT_THROW(Wire::Unpack<Wire::List<Seat>>(Hex("91 C0")), Wire::Error);
    // The nesting is well formed and ends in a 0, so depth is the only ground for refusal. It has
    // to be an error and not an exhausted stack.
    EXPECT_THROW(Wire::Value::Parse(QByteArray(100'000, '\x91') + '\0'), Wire::Error);
}

TEST(WireCodec, SurvivesMutatedAndRandomBytes) {
    // A fixed seed makes a failing round come up again in the next run.
    Random::Seed(5);
    const BM::RankingDto row{"u1", "将棋", 70'000, -200, "JP"};
    const QByteArray sound = Wire::Pack(BM::RankingJson{.rankingList = {row, row}, .myRanking = row});
    int read = 0;
    constexpr int kRounds = 5000;
    for (int round = 0; round < kRounds; ++round) {
        QByteArray bytes = sound;
        // Two changed bytes often leave the outer frame whole and reach the fields; 200 in every
        // tenth round wreck the frame too.
        for (int changes = round % 10 == 0 ? 200 : 2; changes > 0; --changes) {
            bytes[Random::Range(0, int(bytes.size()))] = char(Random::Range(0, 256));
        }
        try {
            // The mask belongs to another record on purpose: a shape that does not fit it must not
            // break the output.
            Wire::Value::Parse(bytes).ToJson(Wire::MaskOf<BM::TakeoverCustomJson>());
            EXPECT_LE(Wire::Unpack<BM::RankingJson>(bytes).rankingList.size(), bytes.size());
            ++read;
        } catch (const Wire::Error&) {
        }
    }
    // Both outcomes have to occur, or the loop would have tried only one of the two paths.
    EXPECT_GT(read, 0);
    EXPECT_LT(read, kRounds);
}

// A record that forgets to declare its id; it never travels, since it would not compile as one that does.
struct Forgetful {
    QString owner_id;
    WIRE_FIELDS(owner_id)
};

// The secret is spelt `generateId` but the field `generate_id`, so the declaration matches no
// field.
struct Misnamed {
    QString generate_id;
    WIRE_FIELDS(generate_id)
    WIRE_SECRETS(generateId)
};

TEST(WireSecrets, EveryFieldNamedAsAUsersIdIsDeclaredSecret) {
    const std::pair<const char*, bool> names[] = {
        {"generate_id", true}, {"generateId", true}, {"generate_id_enemy", true},
        {"GenerateId", true},  {"owner_id", true},   {"user_id", true},
        {"uid", true},         {"isUid", false},     {"play_id", false},
        {"PlayerId", false},   {"RoomId", false},    {"id", false}};
    for (const auto& [name, isId] : names) EXPECT_EQ(Wire::NamesAUserId(name), isId) << name;

    // Each record of the game that travels is held to this when its codec compiles.
    static_assert(Wire::DeclaresItsSecrets<OnlineRecordDto>() && Wire::DeclaresItsSecrets<BM::UserJson>());
    EXPECT_FALSE(Wire::DeclaresItsSecrets<Forgetful>());
    EXPECT_FALSE(Wire::DeclaresItsSecrets<Misnamed>()) << "a secret must name a field";
}

TEST(WireSecrets, TheLogMasksThemWhereverTheRecordLies) {
    const OnlineRecordDto row{
        .play_id = "p1", .generate_id = "id-a", .generate_id_enemy = "id-b", .name = "Ann"};
    const QString json = Wire::Value::Parse(Wire::Pack(OnlineRecordJson{.onlineRecordList = {row, row}}))
                             .ToJson(Wire::MaskOf<OnlineRecordJson>());
    EXPECT_FALSE(json.contains("id-a") || json.contains("id-b")) << json.toStdString();
    // Two rows with two ids each.
    EXPECT_EQ(json.count(Log::kMask), 4);
    EXPECT_TRUE(json.contains("\"p1\"") && json.contains("\"Ann\""));

    // Extra keys, missing ones and damaged rows show what there is and hide no less.
    const QString odd =
        Wire::Value::Parse(QByteArray::fromHex("92 C0 93 93 01 A1 61 A2 69 64 C0 93 01 02 A2 69 64"))
            .ToJson(Wire::MaskOf<OnlineRecordJson>());
    // Key 2 is masked by its position, so neither the number in place of a text at key 1 nor the
    // nil row before it lets the id through.
    EXPECT_EQ(odd, R"([null,[[1,"a","***"],null,[1,2,"***"]]])");
    EXPECT_TRUE(Wire::MaskOf<OnlineTagLikeJson>().HidesNothing());
}

TEST(StringFormat, IsRawDeflateInBase64) {
    BM::Ad::AdJson table;
    for (int spot = 0; spot < 3000; ++spot) table.adList.append({spot, 1, true, 50, "Japanese"});
    const QString text = StringFormat::Serialize(table);
    EXPECT_EQ(Wire::Pack(StringFormat::Deserialize<BM::Ad::AdJson>(text)), Wire::Pack(table));

    // A stored block, as another compressor might write it.
    EXPECT_EQ(StringFormat::StringToBytes(Hex("01 02 00 FD FF 91 C0").toBase64()), Hex("91 C0"));
    // qCompress puts four bytes of length before a zlib stream. Without them the zlib header and
    // checksum remain, and a reader of raw deflate has to refuse those.
    const QString wrapped = qCompress(Hex("91 C0")).mid(4).toBase64();
    for (const QString& bad : {QString(""), QString("not Base64!"), text.left(400), wrapped}) {
        EXPECT_THROW(StringFormat::Deserialize<BM::Ad::AdJson>(bad), Wire::Error) << bad.toStdString();
    }
}

}  // namespace

TEST(RestData, CountsAPeriodDownFromItsStampOnTheRunningClock) {
    EXPECT_EQ(BM::UserJson().restData, nullptr) << "no reply of the game is stamped";
    const BM3::Mvc::Core::RestData stamp;
    EXPECT_EQ(stamp.GetRest(0), 0);
    EXPECT_EQ(stamp.GetRest(-5), 0);
    TestClock::RunSeconds(4);
    EXPECT_NEAR(stamp.Span(), 4, 0.02);
    EXPECT_NEAR(stamp.GetRest(10), 6, 0.02);
    // Twelve seconds have passed by now, and 10 - 12 is held at 0.
    TestClock::RunSeconds(8);
    EXPECT_EQ(stamp.GetRest(10), 0);
}
