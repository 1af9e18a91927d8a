#pragma once

#include "records/local/kifu_play_set_up_manager.h"

// Holds the lesson that has been chosen, and opens it.
class JosekiLearnSetUpManager : public KifuPlaySetUpManager {
    Q_OBJECT

public:
    void LoadSuccess(const KifuData& data) override;
    void KifuPlayGo() override;
};
