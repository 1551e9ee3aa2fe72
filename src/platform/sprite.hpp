// A picture that shows one frame of a sheet at a time, by named sequences that can be set and played.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/timeline.hpp"

namespace platform {

// A run of neighbouring frames.
struct Sequence {
    int first = 0;  // frames count from 0
    int count = 1;
    Millis time{0};  // of one pass
    int passes = 1;
};

struct SpriteSheet {
    std::string file;
    std::vector<Bounds> frames;
    std::map<std::string, Sequence> sequences;
};

// A weak handle like any other. It is always as large as the frame that it shows.
class Sprite : public Image {
public:
    Sprite() = default;
    // Stands on the sequence's first frame. The sheet gives `look` its file, frame and size.
    Sprite(const Group& parent, std::shared_ptr<const SpriteSheet> sheet, const std::string& sequence,
           ImageDesc look = {});

    std::string sequence() const;
    // Stops on that sequence's first frame. A name that the sheet lacks changes nothing.
    void setSequence(const std::string& name) const;
    // Runs the sequence from its start, and stays on its last frame.
    void play(Timeline& timeline) const;

private:
    struct State {
        std::shared_ptr<const SpriteSheet> sheet;
        std::string name;
        Sequence sequence;
        Timer playback;
    };

    void show(int step) const;

    Owned<State> state_;
};

}  // namespace platform
