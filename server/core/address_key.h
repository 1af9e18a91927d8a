#pragma once

#include <QHostAddress>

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

}  // namespace Server
