#pragma once

#include <array>
#include <optional>

#include "platform/behaviour.h"
#include "platform/run_long.h"
#include "platform/views/text_view.h"

// Where in the game diamonds were spent, for the play history; what does not apply stays 0.
struct DiamondUseDetails {
    int playLevel = 0;
    int playCount = 0;
    int tsumeDifficult = 0;
    int tsumeNumber = 0;
    int kifuUse = 0;
    int kifuMax = 0;
};

// Sells a service of its screen for diamonds, and opens the diamond shop when they are short. A scene holds
//     HintExchange { id: hint }      AnswerExchange { id: answer }      SlotExchange { id: slots }
// each with its dialogs and its shop, and calls Open.
class DiamondExchangeManager : public Behaviour {
    Q_OBJECT

public:
    enum ExchangeType { Answer, Slots, Hint };
    Q_ENUM(ExchangeType)

    SCENE_VALUE(ExchangeType, exchangeType, Answer)
    SCENE_REF(SceneObject, dialog)
    SCENE_REF(SceneObject, purchaseShopManager)
    OPTIONAL_SCENE_REF(SceneObject, resultDialog)
    // Says that nothing was spent, since the spend could not be stored on the device, and why.
    SCENE_REF(SceneObject, notStoredDialog)
    VIEW_PROPERTY(QString, notStoredText, NotStoredText, QString())
    OPTIONAL_SCENE_REF(TextView, priceText)

    // By exchange type; the hint's price follows the server's setting.
    static inline std::array<int, 3> Price{5, 25, 5};
    static inline const RunLong fresh{Price};

    // Set by the screen of a hint or an answer. It tells where in the game the service would start, and
    // stores what the service leaves (an answered mark) within the spend's commit; or gives nothing when the
    // service cannot start now, and nothing is charged then.
    std::function<std::optional<DiamondUseDetails>()> deliver;
    // Starts the service, once its spend is stored; one that could not be paid for is not given.
    std::function<void()> begin;

    // The same as showing `dialog`.
    Q_INVOKABLE void Open() { dialog->SetActive(true); }
    Q_INVOKABLE void DiamondExchange();

signals:
    // The service has been delivered and paid for.
    void exchanged();

protected:
    void Awake() override;

private:
    void ShowPrice();
    std::optional<DiamondUseDetails> Deliver() const;
};
