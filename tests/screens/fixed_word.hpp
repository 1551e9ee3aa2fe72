// The real network, but for the word of an online match, which the server picks at random: this answers
// with the same word every time, so that both games deal it.
#pragma once

#include <memory>
#include <vector>

#include "common/palabras.hpp"
#include "platform/web.hpp"

namespace screens {

class FixedWord : public platform::WebClient {
public:
    explicit FixedWord(common::EntradaPalabra word);

    void send(platform::WebRequest request, platform::WebListener listener) override;
    void poll() override;
    bool busy() const override;

private:
    std::string reply_;
    std::unique_ptr<platform::WebClient> real_;
    std::vector<platform::WebListener> asking_;
};

}  // namespace screens
