#include "app/shell/store_page.h"

#include "platform/assets.h"

QString StorePage::Url() { return Assets::Settings("Store")["page"].toString(); }

REGISTER_QML_TYPE(StorePage)
#include "moc_store_page.cpp"
