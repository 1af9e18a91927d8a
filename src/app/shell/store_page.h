#pragma once

#include "app/ui/open_url.h"

// The link to the game's own page in the store, from the settings "Store".
class StorePage : public OpenUrl {
    Q_OBJECT

public:
    StorePage() { url = Url(); }

    static QString Url();

    // Opens a link that came from the server when it leads to a web page or to the store; any other kind
    // of link is logged and left alone, since the desktop would hand it to whatever program takes it.
    static void OpenServerLink(const QString& url);
    // Whether OpenServerLink opens `url`.
    static bool OpensServerLink(const QString& url);
};
