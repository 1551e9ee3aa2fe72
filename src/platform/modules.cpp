#include "platform/modules.hpp"

#include <iostream>

#include <dlfcn.h>

#include "common/resources.hpp"

namespace platform::detail {
namespace {

const void* load(const std::string& library, const char* entry) {
    const std::filesystem::path path = common::resourceDir().parent_path() / "lib" / library;
    // Never closed: the libraries under it leave handlers behind for the end of the process.
    void* const handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const void* const found = handle ? ::dlsym(handle, entry) : nullptr;
    if (!found) {
        const char* const why = ::dlerror();
        std::cerr << "cannot load " << library << ": " << (why ? why : "no entry") << '\n';
    }
    return found;
}

}  // namespace

const SoundModule* loadSoundModule() {
    return static_cast<const SoundModule*>(load("libvuzezezuruza-sound.so", "vuzeSoundModule"));
}

std::shared_future<const WebModule*> webModule() {
    // One for the process, as the library itself is.
    static const std::shared_future<const WebModule*> module = std::async(std::launch::async, [] {
        return static_cast<const WebModule*>(load("libvuzezezuruza-web.so", "vuzeWebModule"));
    });
    return module;
}

}  // namespace platform::detail
