#pragma once

#include <filesystem>

#include "stage/services.h"

namespace merrimix {

/// The folder of the running program. The assets and the modules lie beside it, built or installed.
std::filesystem::path programFolder();

/// None if it is not a file that can be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

class DiskFiles : public Files {
public:
    explicit DiskFiles(std::filesystem::path root = programFolder() / "assets") : root_(std::move(root)) {}

    std::optional<std::string> read(const std::string& path) const override;
    bool exists(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;

private:
    std::filesystem::path root_;
};

}  // namespace merrimix
