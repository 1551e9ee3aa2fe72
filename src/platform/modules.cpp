/*
 * Opens libraries that lie beside the game's programs and hands back the struct that each exports.
 * LateModule spreads this over two threads: need() or get() sets needed_, its own thread wakes,
 * loads, and publishes found_ and ready_ together under mutex_. After that found_ stays as it is,
 * and a failed load counts as ready, with null.
 */
#include "platform/modules.hpp"

#include <iostream>

#include <dlfcn.h>

#include "common/resources.hpp"

namespace platform::detail {
namespace {

const void* load(const std::string& library, const std::string& entry) {
    const std::filesystem::path path = common::resourceDir().parent_path() / "lib" / library;
    // Never closed: the libraries under it leave handlers behind for the end of the process.
    void* const handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const void* const found = handle ? ::dlsym(handle, entry.c_str()) : nullptr;
    if (!found) {
        // There is no message when the entry exists but is itself null.
        const char* const why = ::dlerror();
        std::cerr << "cannot load " << library << ": " << (why ? why : "no entry") << '\n';
    }
    return found;
}

}  // namespace

const SoundModule* loadSoundModule() {
    return static_cast<const SoundModule*>(load("libvuzezezuruza-sound.so", "vuzeSoundModule"));
}

LateModule::LateModule(std::string library, std::string entry)
    : library_(std::move(library)),
      entry_(std::move(entry)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void LateModule::need() {
    const std::scoped_lock lock(mutex_);
    needed_ = true;
    changed_.notify_all();
}

bool LateModule::ready() {
    const std::scoped_lock lock(mutex_);
    return ready_;
}

const void* LateModule::get() {
    need();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_; });
    return found_;
}

void LateModule::run(const std::stop_token& stop) {
    {
        std::unique_lock lock(mutex_);
        // False means that a stop came before anyone asked; the library is then not loaded at all.
        if (!changed_.wait(lock, stop, [this] { return needed_; })) return;
    }
    // Loads without holding the lock, so that need() and ready() do not wait for the loader.
    const void* const found = load(library_, entry_);
    const std::scoped_lock lock(mutex_);
    found_ = found;
    ready_ = true;
    changed_.notify_all();
}

LateModule& webModule() {
    static LateModule module("libvuzezezuruza-web.so", "vuzeWebModule");
    return module;
}

}  // namespace platform::detail
