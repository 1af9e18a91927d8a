#pragma once

#include "app/ui/open_url.h"

// The link to the game's own page in the store, from the settings "Store".
class StorePage : public OpenUrl {
    Q_OBJECT

public:
    StorePage() { url = Url(); }

    static QString Url();
};
