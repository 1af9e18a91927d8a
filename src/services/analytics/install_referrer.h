#pragma once

#include <QString>

namespace BM::InstallReferrer {

// Tells the server what led to this installation. An installation makes one attempt, at its first launch with
// a network, whatever becomes of it.
void Initialize(const QString& generate_id);

}  // namespace BM::InstallReferrer
