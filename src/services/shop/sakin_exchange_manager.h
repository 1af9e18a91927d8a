#pragma once

#include "platform/views/button_view.h"
#include "platform/views/text_view.h"

// Turns all of the player's coins that make whole diamonds into diamonds. A scene holds `CoinExchange {}`.
class SakinExchangeManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, exchangeDialog)
    OPTIONAL_SCENE_REF(SceneObject, resultDialog)
    SCENE_REF(ButtonView, exchangeButton)
    SCENE_REF(TextView, sakinText)
    SCENE_REF(TextView, diamondText)

public:
    static constexpr int ExchangeRate = 5;

    Q_INVOKABLE void Open() { exchangeDialog->SetActive(true); }
    Q_INVOKABLE void Exchange();
    void TextSet();

protected:
    void Awake() override;

private:
    int getNum = 0;
    int useNum = 0;
};
