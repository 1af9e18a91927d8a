#pragma once

#include "platform/behaviour.h"
#include "platform/views/text_view.h"

// The coins that the player has earned through other players' likes for their tags.
class TagLikeCoins : public Behaviour {
    Q_OBJECT
    SCENE_REF(SceneObject, onlineTagLikeGetDialog)
    SCENE_REF(TextView, onlineTagLikeGetNumText)
    SCENE_REF(SceneObject, onlineTagLikeIconImage)

public:
    // Asks the server how many are waiting.
    void Check();
    bool AreWaiting() const { return tagLikeGetCoinNum >= 1; }
    // Collects them.
    void OnlineTagLikeGet();

private:
    int tagLikeGetCoinNum = 0;
    // The likes that the player's tags had received when they were counted.
    qint64 receivedLikes = 0;
};
