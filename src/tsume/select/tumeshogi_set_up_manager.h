#pragma once

#include "records/local/kifu_play_set_up_manager.h"
#include "tsume/catalogue/tumeshogi_data.h"

// For developers: makes a mate problem of any game on the server, cut at a chosen ply.
class TumeshogiSetUpManager : public KifuPlaySetUpManager {
    Q_OBJECT
    SCENE_REF(InputFieldView, turnField)
    SCENE_REF(InputFieldView, teNumField)

public:
    Q_INVOKABLE void LoadTumeshogiData();
    void LoadTumeshogiSuccess(const KifuData& data);
    Q_INVOKABLE void TumeshogiGo();

private:
    TumeshogiData tumeshogiData;
};
