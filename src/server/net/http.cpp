/*
 * Turns failures into JSON error replies: a Refusal keeps its own status and text, while another
 * std::exception is logged and answered with a bare 500.
 */
#include "server/net/http.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace server {

Response errorResponse(Status status, std::string_view reason) {
    return {.status = status, .body = nlohmann::json{{"error", reason}}.dump()};
}

void guarded(const Respond& respond, const std::function<void()>& step) {
    try {
        // A step must not throw once it has responded, or the request would be answered twice.
        step();
    } catch (const Refusal& refusal) {
        respond(errorResponse(refusal.status(), refusal.what()));
    } catch (const std::exception& error) {
        fmt::print(stderr, "A request failed: {}\n", error.what());
        respond(errorResponse(Status::InternalError, "internal error"));
    }
}

}  // namespace server
