#pragma once
// The datagram endpoint without the rest of the socket library: headers that
// only name a sender or a peer include this, so that the many sources reaching
// them through the session headers do not parse Asio's sockets and services.
// Sources that open sockets include <boost/asio/ip/udp.hpp> themselves.
#include <boost/asio/ip/basic_endpoint.hpp>

namespace boost::asio::ip {
class udp;
}

// The same type as boost::asio::ip::udp::endpoint.
using UdpEndpoint = boost::asio::ip::basic_endpoint<boost::asio::ip::udp>;
