// Stands in for libFuzzer: gives the target every file of a folder.
#include <filesystem>

#include "fuzz/target.hpp"
#include "platform/disk.hpp"

int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
        const std::string input = platform::readFile(file.path()).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
}
