// A web request and its reply, free of any socket library.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class Method { Get, Post, Put, Other };

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    PayloadTooLarge = 413,
    TooManyRequests = 429,
    HeadersTooLarge = 431,
    InternalError = 500,
    Unavailable = 503,
    InsufficientStorage = 507,
};

struct Request {
    Method method;
    std::string path;
    std::string query;    // Still encoded.
    std::string cookies;  // The Cookie header.
    std::string body;
    std::string peer;    // The address at the other end of the connection.
    std::string realIp;  // The X-Real-IP header, which only a proxy in front may be trusted with.
};

struct Response {
    Status status = Status::Ok;
    std::string_view contentType = "application/json";  // A literal.
    std::string body;
    std::vector<std::string> setCookies;  // Each the value of one Set-Cookie header.
};

// To be called exactly once, from any thread.
using Respond = std::function<void(Response)>;
using Handler = std::function<void(Request, Respond)>;

// The most bytes that a request to a path may carry in its body.
using BodyLimit = std::function<std::size_t(const std::string& path)>;

// Thrown by whatever finds that a request cannot be granted. The text goes to the client.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status_(status) {}
    Status status() const { return status_; }

private:
    Status status_;
};

// {"error": reason}
Response errorResponse(Status status, std::string_view reason);

// Runs one step of a request, and answers with an error if it throws.
void guarded(const Respond& respond, const std::function<void()>& step);

}  // namespace server
