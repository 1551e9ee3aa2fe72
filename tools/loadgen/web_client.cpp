/*
 * Sends bodyless POST requests one after another over a socket connected in the constructor, and
 * blocks until the whole reply has been read, so that the next request can follow on the same
 * connection.
 */
#include "loadgen/web_client.hpp"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace loadgen {

namespace http = boost::beast::http;

WebClient::WebClient(std::uint16_t port) {
    socket_.connect({boost::asio::ip::address_v4::loopback(), port});
}

std::string WebClient::post(const std::string& target, const std::string& cookie) {
    // Beast writes the version as major times ten plus minor; 1.1 keeps connections open by
    // default.
    constexpr unsigned kHttp11 = 11;
    http::request<http::empty_body> request(http::verb::post, target, kHttp11);
    request.set(http::field::cookie, cookie);
    http::write(socket_, request);

    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket_, buffer, response);
    if (response.result() != http::status::ok) throw std::runtime_error(target + ": " + response.body());
    return response.body();
}

}  // namespace loadgen
