#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace merrimix {

/// An empty folder that goes when the test ends.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path / name, std::ios::binary) << content;
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("merrimix-test-" + std::to_string(getpid()));
};

}  // namespace merrimix
