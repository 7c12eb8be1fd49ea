#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

    /// Whether the process maps the file of that name in it, as a library that it has loaded.
    bool mapped(const std::string& name) const {
        std::ifstream maps("/proc/self/maps");
        const std::string file = " " + std::filesystem::canonical(path / name).string();
        for (std::string line; std::getline(maps, line);)
            if (line.ends_with(file)) return true;
        return false;
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("merrimix-test-" + std::to_string(getpid()));
};

}  // namespace merrimix
