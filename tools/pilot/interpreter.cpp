/*
 * Turns one line of text into a call on the Pilot, and the outcome into one line of JSON. The
 * answer method splits the line at its first space, run looks the verb up in a table of closures,
 * and the parse helpers convert the argument. A failure in any of these steps is thrown as an
 * exception, which answer turns into an error reply, so a bad command does not end the session.
 * Assets found missing are checked for after the command has run.
 */
#include "pilot/interpreter.hpp"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "common/text.hpp"
#include "pilot/pilot.hpp"
#include "platform/platform.hpp"

namespace pilot {
namespace {

using Json = nlohmann::ordered_json;
using platform::SystemEvent;

platform::Millis parseTime(const std::string& text) {
    const auto millis = common::parseInteger(text);
    if (!millis || *millis < 0) throw std::runtime_error("expected a number of milliseconds");
    return platform::Millis{*millis};
}

platform::TextInput::Key parseKey(const std::string& name) {
    using enum platform::TextInput::Key;
    if (name == "backspace") return Backspace;
    if (name == "tab") return Tab;
    if (name == "enter") return Enter;
    throw std::runtime_error("expected backspace, tab or enter");
}

platform::Vec parsePoint(const std::string& text) {
    std::istringstream words(text);
    platform::Vec point;
    std::string rest;
    // The last extraction has to fail: "10 20" passes, while "10" and "10 20 5" both throw.
    if (!(words >> point.x >> point.y) || words >> rest) throw std::runtime_error("expected X and Y");
    return point;
}

SystemEvent parseEvent(const std::string& name) {
    if (name == "back") return SystemEvent::Back;
    if (name == "suspend") return SystemEvent::Suspend;
    if (name == "resume") return SystemEvent::Resume;
    if (name == "exit") return SystemEvent::Exit;
    throw std::runtime_error("expected back, suspend, resume or exit");
}

// Keeps three decimals, so 0.33349 becomes 0.333.
double rounded(double number) {
    return std::round(number * 1000) / 1000;
}

Json describe(const platform::VisibleNode& node) {
    const bool isText = node.image.empty();
    return {{isText ? "text" : "image", isText ? node.text : node.image},
            {"x", rounded(node.bounds.centre().x)},
            {"y", rounded(node.bounds.centre().y)},
            {"w", rounded(node.bounds.width())},
            {"h", rounded(node.bounds.height())},
            {"alpha", rounded(node.alpha)}};
}

Json describe(const std::vector<platform::VisibleNode>& scene) {
    // Made an array explicitly, so that an empty scene is written as [] and not as null.
    Json nodes = Json::array();
    for (const auto& node : scene) nodes.push_back(describe(node));
    return nodes;
}

void require(bool done, const std::string& otherwise) {
    if (!done) throw std::runtime_error(otherwise);
}

Json run(Pilot& pilot, const std::string& verb, const std::string& argument) {
    Json answer{{"ok", true}};
    // The table is rebuilt for each command because its closures capture this call's argument and
    // answer by reference. Building it runs none of them.
    const std::map<std::string_view, std::function<void()>> commands{
        {"wait", [&] { pilot.wait(parseTime(argument)); }},
        {"tap", [&] { pilot.tap(parsePoint(argument)); }},
        {"down", [&] { pilot.down(parsePoint(argument)); }},
        {"move", [&] { pilot.move(parsePoint(argument)); }},
        {"up", [&] { pilot.up(parsePoint(argument)); }},
        {"press", [&] { require(pilot.press(argument), "nothing visible is named " + argument); }},
        {"type", [&] { pilot.type(argument); }},
        {"key", [&] { pilot.type(parseKey(argument)); }},
        {"event", [&] { pilot.event(parseEvent(argument)); }},
        {"scene", [&] { answer["nodes"] = describe(pilot.scene()); }},
        {"record", [&] { answer["record"] = Json::parse(pilot.record()); }},
        {"shot", [&] { pilot.shot(argument); }},
        {"list", [&] { answer["names"] = pilot.list(); }},
        {"open", [&] { require(pilot.open(argument), "no module is named " + argument); }},
    };
    const auto command = commands.find(verb);
    // Must come before the call below, since the end iterator cannot be dereferenced.
    require(command != commands.end(), "no command is named " + verb);
    command->second();
    return answer;
}

std::string oneLine(const Json& json) {
    // An indent of -1 keeps the output on one line. The replace handler substitutes bytes that are
    // not valid UTF-8, where the default would throw, and a throw from the catch block in answer
    // would escape to the caller.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string Interpreter::answer(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string verb(line.substr(0, line.find(' ')));
    // For "tap 10 20" the verb has 3 characters and the argument starts at 4. For "scene" the
    // start would be 6 in a line of 5, which substr rejects by throwing, so it is held to 5 and
    // the argument is empty.
    const std::string argument(line.substr(std::min(line.size(), verb.size() + 1)));
    try {
        const Json result = run(pilot_, verb, argument);
        // Runs after the command, to catch what that command failed to load; its result is then
        // dropped for the error. When the command itself throws, this is skipped and the assets
        // are reported by a later answer.
        requireAssets();
        return oneLine(result);
    } catch (const std::exception& error) {
        return oneLine({{"ok", false}, {"error", error.what()}});
    }
}

void Interpreter::requireAssets() {
    std::string names;
    for (const std::string& asset : pilot_.platform().console.missing()) {
        // The insertion succeeds the first time a name is seen, so one missing asset spoils one
        // answer and not all that follow.
        if (reportedMissing_.insert(asset).second) names += (names.empty() ? "" : ", ") + asset;
    }
    require(names.empty(), "missing assets: " + names);
}

}  // namespace pilot
