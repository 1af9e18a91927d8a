#pragma once

#include "platform/behaviour.h"
#include "platform/views/text_view.h"

// Shows a balance and counts towards it when it changes, so whoever credits or spends only writes SaveData.
class DiamondTextSet : public Behaviour {
    Q_OBJECT

public:
    enum ItemType { Diamond, Coin, Densho };
    Q_ENUM(ItemType)

    SCENE_VALUE(int, itemType, Diamond)
    SCENE_REF(TextView, uILabel)

    int HaveNum() const;
    // Closes a tenth of the gap and one more.
    void CoinCheck();

protected:
    void OnEnable() override;
    void Step(float /*frameTime*/) override { CoinCheck(); }

private:
    float nowDiamon = 0;
};
