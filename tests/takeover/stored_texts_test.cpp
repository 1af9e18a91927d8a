#include <QTemporaryDir>

#include "kifu/store/kifu_local_user_data.h"
#include "persistence/storage/save_data.h"
#include "takeover/used_takeover.h"
#include "takeover/user_save_data.h"
#include "tests/support/fixtures.h"

using namespace SaveData;

namespace {

// Every kind of text that a player's name or a saved game's title can hold, with what it reads as: a lone
// half of a UTF-16 pair, as a text cut inside a character holds it, is the one that cannot be stored as it
// is.
struct Text {
    const char* what;
    QString text, reads;
};

QList<Text> Texts() {
    const QString lone = QString("名") + QChar(0xD83D) + "前";
    const QString nul = QString("a") + QChar(0) + "b";
    const QString markup = R"(<b>"松風"</b> & \u0041 \\ ' </script>)";
    const QString longest(32767, u'松');
    return {{"a lone half", lone, QString("名") + QChar(QChar::ReplacementCharacter) + "前"},
            {"a NUL", nul, nul},
            {"markup and escapes", markup, markup},
            {"a pair of halves", QString::fromUtf8("😀"), QString::fromUtf8("😀")},
            {"the longest name", longest, longest}};
}

QString TitleOfSlot1() { return KifuLocalUserData::FromJson(UserKifuLoad(1)).string01; }

// Written by the store on one device, read back at its next start, and on another device through a backup.
TEST(StoredTexts, EveryKindComesBackWholeAtTheNextStartAndOnAnotherDevice) {
    for (const auto& [what, text, reads] : Texts()) {
        const QTemporaryDir mine, theirs;
        QString snapshot;
        {
            const TestProfile profile(mine.path());
            GenerateId.Set("aoi");
            UserName.Set(text);
            UserKifuRecord(1, KifuLocalUserData{.kifu = "7776FU", .count = 1, .string01 = text}.ToJson());
            EXPECT_EQ(UserName.Get(), reads) << what;
            ASSERT_TRUE(Preferences::Flush()) << what;
        }
        {
            const LogRecorder log;
            const TestProfile profile(mine.path());
            EXPECT_EQ(UserName.Get(), reads) << what;
            EXPECT_EQ(TitleOfSlot1(), reads) << what;
            EXPECT_TRUE(log.errors.isEmpty()) << what << ": " << log.errors.join('\n').toStdString();
            snapshot = UsedUserSaveData::Instance().CurrentText();
        }
        {
            const TestProfile profile(theirs.path());
            GenerateId.Set("ren");
            const auto backup = BM::UserSaveData::FromJSON(snapshot);
            ASSERT_TRUE(backup) << what;
            ASSERT_TRUE(UsedTakeover::Restore({"uid", "aoi1", ""}, *backup)) << what;
        }
        const TestProfile profile(theirs.path());
        EXPECT_EQ(UserName.Get(), reads) << what;
        EXPECT_EQ(GenerateId.Get(), "aoi") << what;
    }
}

}  // namespace
