/*
 * Finds the program's folder, and reads, looks up and lists files by paths relative to one root. A
 * file that cannot be read comes back as none, a folder that cannot be opened as an empty list.
 */
#include "platform/disk_files.h"

#include <algorithm>
#include <fstream>

#include "platform/sdl.h"

namespace merrimix {

namespace fs = std::filesystem;

fs::path programFolder() {
    const Owned<char> folder(SDL_GetBasePath());
    return folder ? folder.get() : ".";
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return {};
    std::string content(size, '\0');
    // A file that shrank since it was measured fails this read and gives none, not a tail of
    // zeros.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return {};
    return content;
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
    return readFile(root_ / path);
}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(root_ / path, error);
}

std::vector<std::string> DiskFiles::list(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_ / folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    // The directory iterator gives the names in no set order.
    std::ranges::sort(names);
    return names;
}

}  // namespace merrimix
