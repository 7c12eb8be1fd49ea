#include "platform/user_data.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/disk_files.h"
#include "platform/sdl.h"

namespace merrimix {
namespace {

namespace fs = std::filesystem;

// A record's file is lines of `set "key" "value"` and then `end`, without which it was cut short.

std::map<std::string, std::string> parse(const std::string& text) {
    std::map<std::string, std::string> record;
    std::istringstream in(text);
    std::string word, key, value;
    while (in >> word && word == "set" && in >> std::quoted(key) >> std::quoted(value)) record[key] = value;
    if (word != "end") record.clear();
    return record;
}

std::string format(const std::map<std::string, std::string>& record) {
    std::ostringstream out;
    for (const auto& [key, value] : record)
        out << "set " << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    return out.str() + "end\n";
}

bool writeToDisk(const fs::path& file, const std::string& text) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    return std::fclose(out) == 0 && written;
}

}  // namespace

fs::path userDataFolder() {
    const Owned<char> folder(SDL_GetPrefPath("", "merrimix"));
    return folder ? folder.get() : "";
}

std::optional<std::string> FileStorage::get(const std::string& record, const std::string& key) {
    const Record& values = recordNamed(record);
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return found->second;
}

void FileStorage::set(const std::string& record, const std::string& key, std::string value) {
    recordNamed(record)[key] = std::move(value);
}

bool FileStorage::flush(const std::string& record) {
    const fs::path file = fileOf(record);
    if (file.empty()) return false;
    // Each process has its own draft, so two copies of the app cannot mix their writing.
    const fs::path draft = file.string() + "." + std::to_string(getpid());
    std::error_code error;
    fs::create_directories(folder_, error);
    if (writeToDisk(draft, format(recordNamed(record))) && std::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    fs::remove(draft, error);
    return false;
}

FileStorage::Record& FileStorage::recordNamed(const std::string& name) {
    const auto [entry, fresh] = records_.try_emplace(name);
    if (fresh) entry->second = parse(readFile(fileOf(name)).value_or(""));
    return entry->second;
}

fs::path FileStorage::fileOf(const std::string& name) const {
    const fs::path file = name + ".record";
    return folder_.empty() || file.has_parent_path() ? fs::path() : folder_ / file;
}

void FileAnalytics::screenView(const std::string& name) {
    if (property_.empty() || folder_.empty()) return;
    const std::time_t now = std::time(nullptr);
    std::ofstream(folder_ / "analytics.log", std::ios::app)
        << std::put_time(std::gmtime(&now), "%FT%TZ") << '\t' << property_ << '\t' << name << '\n';
}

}  // namespace merrimix
