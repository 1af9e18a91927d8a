/*
 * Writes a receipt as "test-store|product|transaction|signature" and checks one by signing its two
 * ids afresh.
 */
#include "platform/sdk/test_receipt.h"

#include <QMessageAuthenticationCode>

#include "platform/assets.h"

namespace {
constexpr char kSeparator = '|';
}

QString TestReceipt::Sign() const {
    const QString content = QStringList{"test-store", productId, transactionId}.join(kSeparator);
    const QByteArray key = Assets::Settings("DesktopServices")["receiptKey"].toString().toUtf8();
    return content + kSeparator +
           QMessageAuthenticationCode::hash(content.toUtf8(), key, QCryptographicHash::Sha256).toHex();
}

std::optional<TestReceipt> TestReceipt::Verify(const QString& receipt) {
    const TestReceipt claimed{receipt.section(kSeparator, 1, 1), receipt.section(kSeparator, 2, 2)};
    // Comparing whole texts also refuses a different store name, a further section or an id that
    // holds the separator.
    return claimed.Sign() == receipt ? std::optional(claimed) : std::nullopt;
}
