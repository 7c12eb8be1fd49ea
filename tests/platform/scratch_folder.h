#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/digest.h"

namespace merrimix {

/// An empty folder that goes when the test ends.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path / name, std::ios::binary) << content;
    }
    /// A module as the build leaves it, with its digest beside it.
    void writeModule(const std::string& name, const std::string& content) const {
        write(name, content);
        write(name + ".digest", digestOf(content) + "\n");
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("merrimix-test-" + std::to_string(getpid()));
};

}  // namespace merrimix
