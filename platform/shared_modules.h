#pragma once

#include <future>
#include <thread>

#include "platform/disk_files.h"

namespace merrimix {

/// Game modules as shared objects: the module NAME is the file NAME.so in `folder`.
class SharedModules : public Modules {
public:
    explicit SharedModules(std::filesystem::path folder = programFolder() / "modules")
        : folder_(std::move(folder)) {}

    void load(const std::string& name, std::function<void(LoadResult)> done) override;
    void* lookUp(const std::string& symbol) const override;

    /// Runs the completions of the loads that have ended, in the order in which they were asked for.
    void deliver();
    /// Waits for every load, and delivers it.
    void finish();
    /// `told` is called, on another thread, as each load ends, once `deliver` would deliver it: the
    /// child who tapped a game should not wait for the next delivery that comes round.
    void whenLoaded(std::function<void()> told) { told_ = std::move(told); }

private:
    struct Opened {
        LoadResult result;
        void* handle = nullptr;
    };
    struct Load {
        std::future<Opened> opened;
        std::function<void(LoadResult)> done;
        std::jthread loader;  ///< joined as the load goes, as a load's own future would wait
    };

    static Opened open(const std::filesystem::path& folder, const std::string& name);
    void deliverFirst();

    std::filesystem::path folder_;
    std::vector<Load> loads_;
    std::function<void()> told_;
    std::vector<void*> handles_;  ///< never closed: objects made by a module may outlive this one
};

}  // namespace merrimix
