#pragma once

#include <map>

#include "stage/services.h"
#include "tests/doubles/recording_audio.h"

// Stand-ins for the system around the app. They need no window, and note what they are asked.

namespace merrimix {

class MemoryFiles : public Files {
public:
    std::map<std::string, std::string> contents;  ///< by path
    const Files* beneath = nullptr;               ///< answers for the paths that `contents` lacks

    std::optional<std::string> read(const std::string& path) const override;
    bool exists(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;
};

class RecordingDevice : public Device {
public:
    struct Question {
        std::string title, question, yes, no;
        std::function<void(bool)> answer;
    };

    DeviceInfo facts{1280, 768, "x86"};
    Cursor cursor = Cursor::Arrow;
    bool awake = false;
    bool landscape = false;
    int collections = 0;
    bool refusesAddresses = false;
    std::vector<std::string> opened;
    std::vector<Question> questions;  ///< each waits until the test calls its `answer`
    bool quitted = false;

    DeviceInfo info() const override { return facts; }
    void setCursor(Cursor shape) override { cursor = shape; }
    void keepAwake(bool on) override { awake = on; }
    void holdLandscape() override { landscape = true; }
    void collectGarbage() override { ++collections; }
    bool openAddress(const std::string& address) override;
    void ask(const std::string& title, const std::string& question, const std::string& yes,
             const std::string& no, std::function<void(bool)> answer) override;
    void quit() override { quitted = true; }
};

class MemoryStorage : public Storage {
public:
    using Record = std::map<std::string, std::string>;

    std::map<std::string, Record> records;
    std::map<std::string, Record> flushed;  ///< what a next run would find
    bool full = false;                      ///< makes `flush` fail

    std::optional<std::string> get(const std::string& record, const std::string& key) override;
    void set(const std::string& record, const std::string& key, std::string value) override;
    bool flush(const std::string& record) override;
};

class RecordingAnalytics : public Analytics {
public:
    std::optional<std::string> property;
    std::vector<std::string> views;

    void start(const std::string& name) override { property = name; }
    void screenView(const std::string& name) override { views.push_back(name); }
};

/// Modules whose loads wait until the test ends them.
class ManualModules : public Modules {
public:
    std::map<std::string, void*> exports;
    std::vector<std::string> requested;

    void load(const std::string& name, std::function<void(LoadResult)> done) override;
    void* lookUp(const std::string& symbol) const override;
    /// Ends every load that is waiting.
    void finish(LoadResult result = LoadResult::Loaded);

private:
    std::vector<std::function<void(LoadResult)>> waiting_;
};

/// One of each, wired together.
struct Doubles {
    MemoryFiles files;
    RecordingAudio audio;
    RecordingDevice device;
    MemoryStorage storage;
    RecordingAnalytics analytics;
    ManualModules modules;
    Services services{files, audio, device, storage, analytics, modules};
};

}  // namespace merrimix
