// One blocking keep-alive connection to a web port on loopback.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace loadgen {

class WebClient {
public:
    explicit WebClient(std::uint16_t port);

    // Returns the reply's body. Throws unless its status is 200.
    std::string post(const std::string& target, const std::string& cookie);

private:
    boost::asio::io_context context_;
    boost::asio::ip::tcp::socket socket_{context_};
};

}  // namespace loadgen
