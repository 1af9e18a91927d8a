#pragma once

#include "platform/behaviour.h"

// Sends its screen's back key to the title.
class TitleReturner : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void Title();

protected:
    void Start() override;
};
