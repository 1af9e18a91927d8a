/*
 * Compares versions number by number from the left and lets the first difference decide, or the
 * count of numbers if there is none.
 */
#include "platform/application_extensions.h"

#include <QStringList>

int BM::ApplicationExtensions::CompareVersion(const QString& target, const QString& compare) {
    const auto order = [](auto a, auto b) { return (a > b) - (a < b); };
    // An empty text skips the number reading: two empty texts give 0, "" against "1.0" gives -1.
    if (target.isEmpty() || compare.isEmpty()) return order(!target.isEmpty(), !compare.isEmpty());
    const QStringList targetNumbers = target.split('.'), compareNumbers = compare.split('.');
    for (qsizetype i = 0; i < std::min(targetNumbers.size(), compareNumbers.size()); ++i) {
        bool targetReads = false, compareReads = false;
        const int result =
            order(targetNumbers[i].toInt(&targetReads), compareNumbers[i].toInt(&compareReads));
        // Numbers after the first difference are never read, so "2.x" against "1.0" is still 1.
        if (!targetReads || !compareReads) return kUnreadableVersion;
        if (result != 0) return result;
    }
    return order(targetNumbers.size(), compareNumbers.size());
}
