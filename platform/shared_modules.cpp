#include "platform/shared_modules.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <ranges>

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

/// The libraries that a whole module names as needed, in its order, or none where it names them
/// other than a module that the linker wrote would.
std::vector<std::string> neededBy(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    ElfW(Ehdr) header{};
    if (!readAt(in, 0, header)) return {};
    std::vector<ElfW(Phdr)> loads;
    std::optional<ElfW(Phdr)> dynamic;
    for (std::uintmax_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!readAt(in, header.e_phoff + i * sizeof segment, segment)) return {};
        if (segment.p_type == PT_LOAD) loads.push_back(segment);
        if (segment.p_type == PT_DYNAMIC) dynamic = segment;
    }
    if (!dynamic) return {};
    std::vector<ElfW(Xword)> names;
    std::optional<ElfW(Addr)> strings;
    for (std::uintmax_t at = 0; at + sizeof(ElfW(Dyn)) <= dynamic->p_filesz; at += sizeof(ElfW(Dyn))) {
        ElfW(Dyn) entry{};
        if (!readAt(in, dynamic->p_offset + at, entry) || entry.d_tag == DT_NULL) break;
        if (entry.d_tag == DT_NEEDED) names.push_back(entry.d_un.d_val);
        if (entry.d_tag == DT_STRTAB) strings = entry.d_un.d_ptr;
    }
    // The table of strings is given where it is loaded, which a loaded segment says where it lies.
    const auto segment = std::ranges::find_if(loads, [&](const ElfW(Phdr) & load) {
        return strings && *strings >= load.p_vaddr && *strings - load.p_vaddr < load.p_filesz;
    });
    if (segment == loads.end()) return {};
    std::vector<std::string> needed;
    for (const ElfW(Xword) name : names) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(segment->p_offset + (*strings - segment->p_vaddr) + name));
        std::string library;
        if (!std::getline(in, library, '\0')) return {};
        needed.push_back(std::move(library));
    }
    return needed;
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
    // A library of the app's that only modules use would be loaded with the first of them and look
    // for its own symbols in that module first: where both define one, as an inline function, it takes
    // the module's, and the module can never be closed. Loaded first, on its own, it keeps its own,
    // and every module shares them. They are the app's own where they lie as a module's own run path
    // finds them, in `lib` beside the modules or beside their folder.
    for (const std::string& library : std::views::reverse(neededBy(file)))
        for (const fs::path& libraries : {folder / "lib", folder / ".." / "lib"})
            if (const fs::path own = libraries / library; access(own.c_str(), R_OK) == 0) {
                if (!dlopen(own.c_str(), RTLD_NOW | RTLD_GLOBAL))
                    return refuse(LoadResult::InputOutputError, dlerror());
                break;
            }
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
    loads_.push_back({name, std::move(opened), std::move(done), std::move(loader)});
}

void SharedModules::openAhead(std::vector<std::string> names) {
    {
        // Opening them or opened already, unless let go since.
        const std::scoped_lock lock(ahead_->mutex);
        if (!ahead_->stopped && opener_.joinable()) return;
        ahead_->stopped = false;
    }
    opener_ = std::jthread(
        [ahead = ahead_, folder = folder_, names = std::move(names)](const std::stop_token& stop) {
            // Of this thread alone, on Linux: the window's frames and the rasterising go first.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
            for (const std::string& name : names) {
                if (stop.stop_requested()) return;
                std::promise<Opened> promise;
                {
                    const std::scoped_lock lock(ahead->mutex);
                    if (ahead->stopped) return;
                    if (ahead->loaded.contains(name) || ahead->opened.contains(name)) continue;
                    ahead->opened.emplace(name, promise.get_future().share());
                }
                promise.set_value(open(folder, name));
            }
        });
}

void* SharedModules::lookUp(const std::string& symbol) const {
    for (const Handle& loaded : handles_)
        if (void* address = dlsym(loaded.handle, symbol.c_str())) {
            // The same file loaded twice is one handle.
            for (const Handle& same : handles_) same.used = same.used || same.handle == loaded.handle;
            return address;
        }
    return nullptr;
}

std::vector<std::string> SharedModules::letGoUnused() {
    std::vector<std::string> names;
    std::vector<std::shared_future<Opened>> ahead;
    std::vector<void*> handles;
    const std::scoped_lock lock(ahead_->mutex);
    ahead_->stopped = true;
    for (auto& [name, opened] : ahead_->opened) {
        names.push_back(name);
        ahead.push_back(std::move(opened));
    }
    ahead_->opened.clear();
    std::erase_if(handles_, [&](const Handle& loaded) {
        if (loaded.used) return false;
        names.push_back(loaded.name);
        handles.push_back(loaded.handle);
        return true;
    });
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    // One still loaded, or loading, under that name is not let go.
    std::erase_if(names, [&](const std::string& name) {
        return std::ranges::any_of(handles_, [&](const Handle& loaded) { return loaded.name == name; }) ||
               std::ranges::any_of(loads_, [&](const Load& load) { return load.name == name; });
    });
    for (const std::string& name : names) ahead_->loaded.erase(name);
    if (ahead.empty() && handles.empty()) return names;
    // One closer at a time, each after the last, so that a child who goes in and out of games all day
    // leaves no ended thread behind.
    closer_ = std::jthread([before = std::move(closer_), opener = std::move(opener_),
                            ahead = std::move(ahead), handles = std::move(handles)]() mutable {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        if (before.joinable()) before.join();
        // What it is opening is open once it ends, and it opens no more.
        if (opener.joinable()) opener.join();
        for (const std::shared_future<Opened>& opened : ahead)
            if (void* const handle = opened.get().handle) dlclose(handle);
        for (void* const handle : handles) dlclose(handle);
    });
    return names;
}

void SharedModules::deliver() {
    while (!loads_.empty() &&
           loads_.front().opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        deliverFirst();
}

void SharedModules::finish() {
    while (!loads_.empty()) deliverFirst();
    closer_ = {};
}

void SharedModules::deliverFirst() {
    // Taken off the list first, because the completion may ask for another module.
    Load first = std::move(loads_.front());
    loads_.erase(loads_.begin());
    const Opened opened = first.opened.get();
    if (opened.handle) handles_.push_back({first.name, opened.handle});
    first.done(opened.result);
}

}  // namespace merrimix
