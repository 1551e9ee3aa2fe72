/*
 * Passes requests to a real web client, except those whose address contains getpalabra.php: their
 * listeners wait in a list until the next poll and then get JSON built once in the constructor.
 */
#include "screens/fixed_word.hpp"

#include <utility>

#include <nlohmann/json.hpp>

namespace screens {

FixedWord::FixedWord(common::EntradaPalabra word)
    : reply_(nlohmann::json{{"existe", true},
                            {"data", {{{"palabra", word.respuesta}, {"pista", word.definicion}}}}}
                 .dump()),
      real_(platform::makeWebClient()) {}

void FixedWord::send(platform::WebRequest request, platform::WebListener listener) {
    if (request.url.find("getpalabra.php") == std::string::npos) {
        real_->send(std::move(request), std::move(listener));
    } else {
        asking_.push_back(std::move(listener));
    }
}

void FixedWord::poll() {
    real_->poll();
    // Emptied before any listener runs, so one that asks again from its callback waits for the
    // next poll.
    for (const auto& listener : std::exchange(asking_, {})) listener({.status = 200, .body = reply_});
}

bool FixedWord::busy() const {
    return real_->busy() || !asking_.empty();
}

}  // namespace screens
