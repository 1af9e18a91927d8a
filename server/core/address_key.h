#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <algorithm>
#include <optional>

namespace Server {

// What the bounds of each address count a client by: an IPv4 address as it is, and an IPv6 address by its
// /64, the block that one subscriber is given and may fill with as many addresses as they like. An IPv4
// address in IPv6 form counts as the IPv4 one.
inline QHostAddress AddressKey(const QHostAddress& peer) {
    bool isIPv4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&isIPv4);
    if (isIPv4) return QHostAddress(ipv4);
    if (peer.protocol() != QAbstractSocket::IPv6Protocol) return peer;
    Q_IPV6ADDR bytes = peer.toIPv6Address();
    std::fill(std::begin(bytes.c) + 8, std::end(bytes.c), 0);
    return QHostAddress(bytes);
}

// At a bound, the place that gives way to a newcomer from the address `newcomer` (an AddressKey): the oldest
// of the address that holds the most of `held`, as long as the newcomer's address then holds fewer. `held`
// lists the places that may give way, oldest first, each with its address's key. So strangers who hold the
// bound from a few addresses shut out no other address.
template <typename Place>
std::optional<Place> GivingWay(const QHostAddress& newcomer,
                               const QList<std::pair<QHostAddress, Place>>& held) {
    QHash<QHostAddress, qsizetype> count;
    for (const auto& entry : held) ++count[entry.first];
    QHostAddress most;
    for (const auto& [key, places] : count.asKeyValueRange())
        if (most.isNull() || places > count.value(most)) most = key;
    if (most.isNull() || count.value(newcomer) + 1 >= count.value(most)) return std::nullopt;
    return std::ranges::find(held, most, &std::pair<QHostAddress, Place>::first)->second;
}

}  // namespace Server
