#include "platform/sprite.hpp"

namespace platform {
namespace {

Image firstFrame(const Group& parent, const SpriteSheet& sheet, ImageDesc look) {
    look.file = sheet.file;
    look.frame = sheet.frames.at(0);
    look.size = {};
    return parent.image(look);
}

}  // namespace

Sprite::Sprite(const Group& parent, std::shared_ptr<const SpriteSheet> sheet, const std::string& sequence,
               ImageDesc look)
    : Image(firstFrame(parent, *sheet, std::move(look))),
      state_(own<State>(State{.sheet = std::move(sheet)})) {
    setSequence(sequence);
}

std::string Sprite::sequence() const {
    const State* state = state_.get();
    return state ? state->name : std::string();
}

void Sprite::setSequence(const std::string& name) const {
    State* state = state_.get();
    if (!state || !state->sheet->sequences.contains(name)) return;
    state->playback.cancel();
    state->name = name;
    state->sequence = state->sheet->sequences.at(name);
    show(0);
}

void Sprite::play(Timeline& timeline) const {
    State* state = state_.get();
    if (!state) return;
    state->playback.cancel();
    show(0);

    const Sequence& sequence = state->sequence;
    if (sequence.count < 2) return;
    state->playback = timeline.repeat(sequence.count * sequence.passes - 1, sequence.time / sequence.count,
                                      *this, [sprite = *this](int step) { sprite.show(step); });
}

void Sprite::show(int step) const {
    const State& state = *state_.get();
    setFrame(state.sheet->frames.at(state.sequence.first + step % state.sequence.count));
}

}  // namespace platform
