/*
 * Fakes for files, device, storage and module loading that live wholly in memory, so a test can
 * set up their public fields and read back what was asked. Nothing here answers by itself: a
 * question or a module load is kept with its callback until the test calls it.
 */
#include "tests/doubles/doubles.h"

#include <set>
#include <utility>

namespace merrimix {

std::optional<std::string> MemoryFiles::read(const std::string& path) const {
    if (auto found = contents.find(path); found != contents.end()) return found->second;
    return beneath ? beneath->read(path) : std::nullopt;
}

bool MemoryFiles::exists(const std::string& path) const {
    return contents.contains(path) || (beneath && beneath->exists(path));
}

std::vector<std::string> MemoryFiles::list(const std::string& folder) const {
    std::set<std::string> names;
    // Names from both layers go through one set, so a name found in each is listed once and the
    // result is sorted.
    if (beneath)
        for (auto& name : beneath->list(folder)) names.insert(std::move(name));
    const std::string prefix = folder + "/";
    // Only direct children count: for "art", "art/a.png" gives "a.png", while "art/sounds/b.ogg"
    // has a further slash and is left out.
    for (const auto& [path, content] : contents)
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
            names.insert(path.substr(prefix.size()));
    return {names.begin(), names.end()};
}

bool RecordingDevice::openAddress(const std::string& address) {
    opened.push_back(address);
    return !refusesAddresses;
}

void RecordingDevice::ask(const std::string& title, const std::string& question, const std::string& yes,
                          const std::string& no, std::function<void(bool)> answer) {
    questions.push_back({title, question, yes, no, std::move(answer)});
}

std::optional<std::string> MemoryStorage::get(const std::string& record, const std::string& key) {
    const auto found = records.find(record);
    if (found == records.end() || !found->second.contains(key)) return std::nullopt;
    return found->second.at(key);
}

void MemoryStorage::set(const std::string& record, const std::string& key, std::string value) {
    records[record][key] = std::move(value);
}

bool MemoryStorage::flush(const std::string& record) {
    // Copies the whole record, so a later `set` leaves the flushed copy alone. A record that was
    // never set is flushed as an empty one.
    if (!full) flushed[record] = records[record];
    return !full;
}

void ManualModules::load(const std::string& name, std::function<void(LoadResult)> done) {
    requested.push_back(name);
    waiting_.push_back(std::move(done));
}

void* ManualModules::lookUp(const std::string& symbol) const {
    const auto found = exports.find(symbol);
    return found == exports.end() ? nullptr : found->second;
}

void ManualModules::finish(LoadResult result) {
    // The list is emptied before the first callback runs, so a callback may call `load` again;
    // that load waits for the next `finish`.
    for (const auto& done : std::exchange(waiting_, {})) done(result);
}

}  // namespace merrimix
