/*
 * Records live in memory as maps and go to disk only when flushed. The first use of a record by
 * any call reads and parses its file, and later calls work on the cached map, so changes made to
 * the file meanwhile are not seen. A flush formats the whole map, writes it to a draft beside the
 * record and renames the draft over it, so a reader finds either the former text or the new one.
 * Screen views take a simpler path: each is appended to a log straight away.
 */
#include "platform/user_data.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>

#include "platform/disk_files.h"
#include "platform/sdl.h"
#include "stage/log.h"

namespace merrimix {
namespace {

namespace fs = std::filesystem;

// A record's file is lines of `set "key" "value"` and then `end`, without which it was cut short.

constexpr std::string_view kSuffix = ".record";

// The word that ends the loop decides the result. A file cut off inside a pair leaves "set" there,
// and an empty file leaves nothing, so both are refused, while "end" alone gives a valid empty
// record. If a key occurs twice, the later value wins.
std::optional<std::map<std::string, std::string>> parse(const std::string& text) {
    std::map<std::string, std::string> record;
    std::istringstream in(text);
    std::string word, key, value;
    while (in >> word && word == "set" && in >> std::quoted(key) >> std::quoted(value)) record[key] = value;
    if (word != "end") return {};
    return record;
}

/// The process that writes a draft "NAME.record.PID", or none if the file is no draft.
std::optional<pid_t> writerOf(const std::string& file) {
    // For "scores.record.4121" the part before the last dot ends with ".record" and the rest is
    // wholly a number, so the result is 4121. "scores.record" and "scores.record.damaged-2" both
    // give none, which keeps them from being removed as drafts.
    const auto dot = file.rfind('.');
    if (dot == file.npos || !std::string_view(file).substr(0, dot).ends_with(kSuffix)) return {};
    pid_t writer = 0;
    const char* end = file.data() + file.size();
    const auto [stop, error] = std::from_chars(file.data() + dot + 1, end, writer);
    return error == std::errc{} && stop == end && writer > 0 ? std::optional(writer) : std::nullopt;
}

// Quoting escapes quotes and backslashes, so values with spaces or line breaks come back from
// `parse` unchanged.
std::string format(const std::map<std::string, std::string>& record) {
    std::ostringstream out;
    for (const auto& [key, value] : record)
        out << "set " << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    return out.str() + "end\n";
}

/// Why not, or nothing if it was written.
std::optional<std::string> writeToDisk(const fs::path& file, const std::string& text) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return std::strerror(errno);
    // The data is forced to the disk before `flush` renames the draft; otherwise a power cut could
    // leave the new name on incomplete contents.
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    std::optional<std::string> fault;
    if (!written) fault = std::strerror(errno);
    // The file is closed even after a failed write, but the first fault is the one reported.
    if (std::fclose(out) != 0 && !fault) fault = std::strerror(errno);
    return fault;
}

}  // namespace

fs::path userDataFolder() {
    const Owned<char> folder(SDL_GetPrefPath("", "merrimix"));
    if (folder) return folder.get();
    static bool told = false;  // the storage and the analytics both ask
    if (!std::exchange(told, true))
        logError(std::string("There is no folder to keep the app's records in, so nothing is kept: ") +
                 SDL_GetError());
    return "";
}

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    if (folder_.empty()) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const auto writer = writerOf(entry.path().filename());
        // Signal 0 sends nothing and only tests whether the process exists. Any error other than
        // ESRCH, such as EPERM for another user's process, means that it may still be writing, so
        // its draft stays.
        if (writer && *writer != getpid() && kill(*writer, 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), error);
    }
}

std::optional<std::string> FileStorage::get(const std::string& record, const std::string& key) {
    const Record& values = recordNamed(record);
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return found->second;
}

void FileStorage::set(const std::string& record, const std::string& key, std::string value) {
    // This changes memory only; without a later `flush` the value is lost when the app ends.
    recordNamed(record)[key] = std::move(value);
}

bool FileStorage::flush(const std::string& record) {
    const fs::path file = fileOf(record);
    if (file.empty()) return false;
    // Each process has its own draft, so two copies of the app cannot mix their writing.
    const fs::path draft = file.string() + "." + std::to_string(getpid());
    // This has to come before `damaged_` is consulted: it may be the first use of the record, and
    // only reading the file reveals the damage.
    const std::string text = format(recordNamed(record));
    if (text.size() > kLargestRecord) {
        logError("The record " + record + " is too large to be written.");
        return false;
    }
    // The rename below would overwrite the damaged file, so nothing is written until that file is
    // out of the way.
    if (damaged_.contains(record) && !setAside(record)) return false;
    std::error_code error;
    fs::create_directories(folder_, error);
    std::optional<std::string> fault = writeToDisk(draft, text);
    if (!fault && std::rename(draft.c_str(), file.c_str()) != 0) fault = std::strerror(errno);
    if (!fault) {
        // Forgetting the failure lets a later one be logged again.
        unwritten_.erase(record);
        return true;
    }
    fs::remove(draft, error);
    // Told once, not at every try: the app goes on with what it holds, and the file keeps the former.
    if (unwritten_.insert(record).second)
        logError("The record " + record + " cannot be written to " + file.string() + ": " + *fault +
                 ". What was written before is kept.");
    return false;
}

FileStorage::Record& FileStorage::recordNamed(const std::string& name) {
    // The empty entry is made before reading, so a damaged file is read and reported once, and the
    // record then stays usable as an empty one.
    const auto [entry, fresh] = records_.try_emplace(name);
    if (!fresh) return entry->second;
    if (auto record = read(name))
        entry->second = std::move(*record);
    else
        damaged_.insert(name);
    return entry->second;
}

std::optional<FileStorage::Record> FileStorage::read(const std::string& name) const {
    const fs::path file = fileOf(name);
    std::error_code error;
    // Not there, also where no folder for it can be (a file stands in its way): nothing was written.
    if (file.empty() || fs::symlink_status(file, error).type() == fs::file_type::not_found) return Record{};
    // The size is checked before the contents are loaded, so an oversized file never fills memory.
    const auto size = fs::is_regular_file(file, error) ? fs::file_size(file, error) : 0;
    const auto text = !error && size <= kLargestRecord ? readFile(file) : std::nullopt;
    if (auto record = text ? parse(*text) : std::nullopt) return record;
    logError("The record " + name + " cannot be read: " + file.string() +
             (size > kLargestRecord ? " is larger than any that the app writes" : " is damaged") +
             ". It is kept, and set aside when the record is next written.");
    return {};
}

bool FileStorage::setAside(const std::string& name) {
    const fs::path file = fileOf(name);
    std::error_code error;
    // The names tried are "scores.record.damaged", then "scores.record.damaged-2", up to "-99". If
    // all are taken, the record stays marked as damaged and `flush` fails.
    for (int attempt = 1; attempt < 100; ++attempt) {
        const fs::path aside =
            file.string() + ".damaged" + (attempt > 1 ? "-" + std::to_string(attempt) : std::string());
        // A rename would replace an earlier damaged copy, so names in use are passed over, even
        // those of links that lead nowhere.
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(file, aside, error);
        if (error && error != std::errc::no_such_file_or_directory) break;
        damaged_.erase(name);
        if (error) return true;  // gone meanwhile
        logError("The damaged record " + name + " is kept as " + aside.string() + ".");
        return true;
    }
    logError("The damaged record " + name + " cannot be set aside, so it is not replaced.");
    return false;
}

fs::path FileStorage::fileOf(const std::string& name) const {
    const fs::path file = name + std::string(kSuffix);
    // A name such as "a/b" has a parent path and gives an empty result, which `flush` refuses and
    // `read` treats as a record never written.
    return folder_.empty() || file.has_parent_path() ? fs::path() : folder_ / file;
}

void FileAnalytics::screenView(const std::string& name) {
    // Nothing is logged until `start` has given a property that is not empty.
    if (property_.empty() || folder_.empty()) return;
    const std::time_t now = std::time(nullptr);
    std::ofstream(folder_ / "analytics.log", std::ios::app)
        << std::put_time(std::gmtime(&now), "%FT%TZ") << '\t' << property_ << '\t' << name << '\n';
}

}  // namespace merrimix
