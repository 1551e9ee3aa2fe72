/*
 * Sets up a scene and ends the life of its objects in two steps. `remove` marks a whole subtree
 * dead and detaches it at once; `collect` later runs the removal callbacks and gives up the
 * references held in `removed`.
 */
#include "platform/display/scene.hpp"

#include <utility>

#include "platform/display.hpp"

namespace platform::detail {
namespace {

void markDead(Object& object) {
    object.alive = false;
    for (const auto& child : object.children) markDead(*child);
}

void announceRemoval(Object& object) {
    for (const auto& child : object.children) announceRemoval(*child);
    if (!object.hooks) return;
    for (const auto& callback : object.hooks->removed) callback();
}

}  // namespace

Scene::Scene(Size pixels, const Files& files, Console& console)
    : size(logicalSize(pixels)),
      density(std::min(pixels.w / size.w, pixels.h / size.h)),
      pictures(files, console, density),
      fonts(files, console, density),
      root(std::make_shared<Object>(*this)) {}

// Owned state may use its handles while it is destroyed, and must find them all dead.
Scene::~Scene() {
    markDead(*root);
}

void Scene::remove(Object& object) {
    markDead(object);
    removed.push_back(object.detach());
}

void Scene::collect() {
    while (!removed.empty()) {
        // The list is swapped out first, so a callback that removes more objects adds to a fresh
        // one, which the outer loop takes next.
        for (const auto& object : std::exchange(removed, {})) announceRemoval(*object);
    }
}

}  // namespace platform::detail
