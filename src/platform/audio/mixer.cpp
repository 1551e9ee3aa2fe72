#include "platform/audio/mixer.hpp"

#include "platform/modules.hpp"

namespace platform::detail {
namespace {

// For a game whose sound library is missing: it plays on, silent.
class SilentMixer final : public Mixer {
public:
    void preload(const std::string& /*path*/) override {}
    void play(const Cue& /*cue*/) override {}
    void fadeOut(int /*channel*/, Millis /*time*/) override {}
    void setVolume(int /*channel*/, double /*volume*/) override {}
    void setPaused(bool /*paused*/) override {}
};

}  // namespace

std::unique_ptr<Mixer> openMixer() {
    const SoundModule* const sound = loadSoundModule();
    return sound ? sound->openMixer() : std::make_unique<SilentMixer>();
}

}  // namespace platform::detail
