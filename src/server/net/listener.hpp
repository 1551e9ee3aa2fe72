// A listening port that hands over each connection it accepts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace server {

// Naming the executor spares every socket operation a type-erased one.
using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::ip::tcp::socket::rebind_executor<Executor>::other;
using Timer = boost::asio::steady_timer::rebind_executor<Executor>::other;

// Listens for as long as the context lives, and returns the port. Throws if the port cannot be had.
std::uint16_t listen(boost::asio::io_context& context, const std::string& address, std::uint16_t port,
                     std::function<void(Socket)> accepted);

}  // namespace server
