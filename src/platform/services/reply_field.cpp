/*
 * Turns a reply into one checked string, or into nothing at the first doubt.
 */
#include "platform/services/reply_field.hpp"

#include <nlohmann/json.hpp>

#include "common/text.hpp"

namespace platform {

std::optional<std::string> replyField(const WebEvent& reply, const std::string& key) {
    if (!reply.ok()) return std::nullopt;
    // Parsed without exceptions: a body that is malformed or no object simply has no such field.
    const auto body = nlohmann::json::parse(reply.body, nullptr, false);
    const auto field = body.find(key);
    if (field == body.end() || !field->is_string()) return std::nullopt;
    const auto text = field->get<std::string>();
    return common::safeId(text) ? std::optional(text) : std::nullopt;
}

}  // namespace platform
