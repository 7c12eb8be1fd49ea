#pragma once

#include <future>
#include <map>
#include <mutex>
#include <set>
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
    /// Stops opening ahead; what was opened ahead and what is loaded but unused is closed on a thread
    /// that gives way to the others, once what is being opened is open.
    std::vector<std::string> letGoUnused() override;

    /// Runs the completions of the loads that have ended, in the order in which they were asked for.
    void deliver();
    /// Waits for every load, and delivers it, and for every module let go to be closed.
    void finish();
    /// `told` is called, on another thread, as each load ends, once `deliver` would deliver it: the
    /// child who tapped a game should not wait for the next delivery that comes round.
    void whenLoaded(std::function<void()> told) { told_ = std::move(told); }
    /// Opens those modules, one after another, on a thread of its own that gives way to the app's
    /// others, so that a tap on one of them later waits only for what its game does. What a module
    /// exports is found only once it is loaded; one that cannot be opened ahead is opened again when
    /// it is loaded, and told then. Those loaded already, and not let go since, are left.
    void openAhead(std::vector<std::string> names);

private:
    struct Opened {
        LoadResult result;
        void* handle = nullptr;
        std::string why = {};  ///< it was refused
    };
    /// The modules opened ahead, or being opened, that have not been loaded yet.
    struct Ahead {
        std::mutex mutex;
        std::map<std::string, std::shared_future<Opened>> opened;
        std::set<std::string> loaded;  ///< asked for already: not to be opened ahead any more
        bool stopped = false;          ///< let go: no more is opened ahead until asked again
    };
    struct Load {
        std::string name;
        std::future<Opened> opened;
        std::function<void(LoadResult)> done;
        std::jthread loader;  ///< joined as the load goes, as a load's own future would wait
    };
    struct Handle {
        std::string name;
        void* handle;
        mutable bool used = false;  ///< something was looked up in it: objects that it made may live on
    };

    static Opened open(const std::filesystem::path& folder, const std::string& name);
    void deliverFirst();

    std::filesystem::path folder_;
    std::vector<Load> loads_;
    std::function<void()> told_;
    std::vector<Handle> handles_;  ///< in the order loaded
    std::shared_ptr<Ahead> ahead_ = std::make_shared<Ahead>();
    std::jthread closer_;  ///< closes what the last letting go let go, after those before it
    std::jthread opener_;  // last, so that it stops before the rest goes
};

}  // namespace merrimix
