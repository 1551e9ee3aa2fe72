#include "server/net/outbox.hpp"

#include "common/chat_line.hpp"

namespace server {
namespace {

// What a share may write in its turn: at least one line of a client.
constexpr std::size_t kTurnBytes = common::kMaxChatLineBytes;
// Lines are taken out of the shares in batches of about this much.
constexpr std::size_t kBatchBytes = 16 * 1024;

}  // namespace

bool Outbox::add(std::string_view line, PlayerId cause) {
    Share& share = shares_[cause];
    if (share.bytes + line.size() > share_) {
        if (share.lines.empty()) shares_.erase(cause);
        return false;
    }
    if (share.lines.empty()) turns_.push_back(cause);
    share.lines.emplace_back(line);
    share.bytes += line.size();
    return true;
}

std::string_view Outbox::next() {
    while (taken_.size() < kBatchBytes && !turns_.empty()) {
        const PlayerId cause = turns_.front();
        turns_.pop_front();
        Share& share = shares_.at(cause);
        share.credit += kTurnBytes;
        while (!share.lines.empty() && share.lines.front().size() <= share.credit) {
            std::string& line = share.lines.front();
            share.credit -= line.size();
            share.bytes -= line.size();
            taken_ += line;
            share.lines.pop_front();
        }
        if (share.lines.empty()) {
            shares_.erase(cause);
        } else {
            turns_.push_back(cause);
        }
    }
    return taken_;
}

}  // namespace server
