/*
 * Moves a shown balance towards the stored one by a step in each frame, beginning at the stored
 * value when enabled.
 */
#include "services/shop/diamond_text_set.h"

#include "persistence/storage/save_data.h"

int DiamondTextSet::HaveNum() const {
    return (itemType == Diamond ? SaveData::Diamond
            : itemType == Coin  ? SaveData::Sakin
                                : SaveData::Densho)
        .Get();
}

void DiamondTextSet::OnEnable() {
    nowDiamon = HaveNum();
    uILabel->SetText(QString::number(HaveNum()));
}

void DiamondTextSet::CoinCheck() {
    const float balance = HaveNum();
    if (nowDiamon == balance) return;
    // From 100 towards 200 the first step is 100 / 10 + 1 = 11, giving 111. The added 1 lets the
    // count arrive, and the min or max below keeps it from passing the balance.
    const float step = std::abs(std::abs(balance) - std::abs(nowDiamon)) / 10 + 1;
    nowDiamon =
        nowDiamon < balance ? std::min(nowDiamon + step, balance) : std::max(nowDiamon - step, balance);
    uILabel->SetText(QString::number(static_cast<qint64>(nowDiamon)));
}

REGISTER_QML_TYPE(DiamondTextSet)

#include "moc_diamond_text_set.cpp"
