#pragma once

#include <QString>
#include <optional>

// The receipt of the desktop's test store, signed with the key of the settings "DesktopServices". The local
// server checks it as a real one would ask the real store.
struct TestReceipt {
    // None for a text that the test store has not signed.
    static std::optional<TestReceipt> Verify(const QString& receipt);
    QString Sign() const;

    QString productId, transactionId;
};
