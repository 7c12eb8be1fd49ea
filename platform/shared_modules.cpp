#include "platform/shared_modules.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "platform/digest.h"

namespace merrimix {
namespace {

namespace fs = std::filesystem;

template <class T>
bool readAt(std::istream& in, std::uintmax_t offset, T& into) {
    return in.seekg(static_cast<std::streamoff>(offset))
        .read(reinterpret_cast<char*>(&into), sizeof into)
        .good();
}

/// The system's loader maps segments without looking at the file's size, and dies on a short one.
bool isWholeElf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    const auto fits = [size](std::uintmax_t at, std::uintmax_t length) {
        return at <= size && length <= size - at;
    };

    std::ifstream in(file, std::ios::binary);
    ElfW(Ehdr) header{};
    if (error || !readAt(in, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return false;
    for (std::uintmax_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!readAt(in, header.e_phoff + i * sizeof segment, segment)) return false;
        if (!fits(segment.p_offset, segment.p_filesz)) return false;
    }
    return fits(header.e_shoff, std::uintmax_t{header.e_shnum} * header.e_shentsize);
}

/// The digest that the build wrote beside the module, or why there is none to compare with.
std::optional<std::string> writtenDigest(const fs::path& file, std::string& why) {
    const fs::path digest = file.string() + ".digest";
    const auto text = readFile(digest);
    constexpr std::size_t kDigits = 64;
    if (!text)
        why = "there is no " + digest.string() + " to check it against";
    else if (text->size() < kDigits || text->find_first_not_of("0123456789abcdef") < kDigits)
        why = digest.string() + " is damaged";
    else
        return text->substr(0, kDigits);
    return {};
}

}  // namespace

SharedModules::Opened SharedModules::open(const fs::path& folder, const std::string& name) {
    const auto refuse = [](LoadResult result, const std::string& why) {
        return Opened{result, nullptr, why};
    };
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        return refuse(LoadResult::SecurityError, "its name is a path");

    const fs::path file = folder / (name + ".so");
    if (access(file.c_str(), R_OK) != 0) {
        if (errno == EACCES) return refuse(LoadResult::SecurityError, "it may not be read");
        return refuse(LoadResult::InputOutputError, "there is no " + file.string());
    }
    if (!isWholeElf(file)) return refuse(LoadResult::InputOutputError, file.string() + " is damaged");
    // The system's loader dies on a module damaged within, so its bytes are checked first.
    std::string why;
    const auto expected = writtenDigest(file, why);
    if (!expected) return refuse(LoadResult::InputOutputError, why);
    if (const auto bytes = readFile(file); !bytes || digestOf(*bytes) != *expected)
        return refuse(LoadResult::InputOutputError,
                      file.string() + " is damaged: it does not match its digest");
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return refuse(LoadResult::InputOutputError, dlerror());
    return {LoadResult::Loaded, handle};
}

void SharedModules::load(const std::string& name, std::function<void(LoadResult)> done) {
    std::optional<std::shared_future<Opened>> early;
    {
        const std::scoped_lock lock(ahead_->mutex);
        ahead_->loaded.insert(name);
        if (const auto found = ahead_->opened.find(name); found != ahead_->opened.end()) {
            early = found->second;
            ahead_->opened.erase(found);
        }
    }
    std::promise<Opened> promise;
    std::future<Opened> opened = promise.get_future();
    std::jthread loader(
        [promise = std::move(promise), folder = folder_, name, told = told_, early]() mutable {
            // What was refused ahead may have been mended since.
            Opened module = early ? early->get() : Opened{LoadResult::InputOutputError};
            if (!module.handle) module = open(folder, name);
            if (!module.handle)
                std::cerr << "merrimix: cannot load the module " + name + ": " + module.why + "\n";
            promise.set_value(std::move(module));
            if (told) told();
        });
    loads_.push_back({std::move(opened), std::move(done), std::move(loader)});
}

void SharedModules::openAhead(std::vector<std::string> names) {
    opener_ = std::jthread(
        [ahead = ahead_, folder = folder_, names = std::move(names)](const std::stop_token& stop) {
            // Of this thread alone, on Linux: the window's frames and the rasterising go first.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
            for (const std::string& name : names) {
                if (stop.stop_requested()) return;
                std::promise<Opened> promise;
                {
                    const std::scoped_lock lock(ahead->mutex);
                    if (ahead->loaded.contains(name) || ahead->opened.contains(name)) continue;
                    ahead->opened.emplace(name, promise.get_future().share());
                }
                promise.set_value(open(folder, name));
            }
        });
}

void* SharedModules::lookUp(const std::string& symbol) const {
    for (void* handle : handles_)
        if (void* address = dlsym(handle, symbol.c_str())) return address;
    return nullptr;
}

void SharedModules::deliver() {
    while (!loads_.empty() &&
           loads_.front().opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        deliverFirst();
}

void SharedModules::finish() {
    while (!loads_.empty()) deliverFirst();
}

void SharedModules::deliverFirst() {
    // Taken off the list first, because the completion may ask for another module.
    Load first = std::move(loads_.front());
    loads_.erase(loads_.begin());
    const Opened opened = first.opened.get();
    if (opened.handle) handles_.push_back(opened.handle);
    first.done(opened.result);
}

}  // namespace merrimix
