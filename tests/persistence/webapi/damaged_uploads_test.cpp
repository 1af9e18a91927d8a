#include "persistence/webapi/online_api.h"
#include "persistence/webapi/online_tag_api.h"
#include "tests/server/signed_up.h"

namespace {

using DamagedUploads = SignedUp;

// What goes to the server is what the screens read, never the store as it stands.
TEST_F(DamagedUploads, SendWhatReads) {
    Preferences::SetInt("OnlineCountAllSave", 2);
    Preferences::SetInt("OnlineCountWinSave", 9);
    Preferences::SetInt("OnlineWinConsectiveSave", -4);
    Online::UpdateAll();
    Deliver();
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "count_all"), "2");
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "count_win"), "2");
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "win_consective"), "0");

    // A piece of the hidden tags that does not read no longer costs the whole list.
    SaveData::OnlineTagNGLog.Set("2_4x_40_");
    bool listed = false;
    OnlineTag::GetOnlineTagAllList(SaveData::OnlineTagNGLog.Get(),
                                   [&](const OnlineTagJson&) { listed = true; });
    TestClock::RunFrames(2);
    EXPECT_TRUE(listed);
    EXPECT_EQ(server.LastField("OnlineTag/GetOnlineTagAllList", "ng_id"), "2_40_");
}

}  // namespace
