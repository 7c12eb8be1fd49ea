#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "stage/services.h"

// What the app writes on the device.

namespace merrimix {

/// The user's folder for this app. It is empty if the system has none to give; nothing is kept then.
std::filesystem::path userDataFolder();

/// One file for each record, replaced as a whole. A record that cannot be read counts as empty, and
/// its file is kept: it is set aside under another name when the record is next written.
class FileStorage : public Storage {
public:
    /// Larger records are refused, both ways.
    static constexpr std::uintmax_t kLargestRecord = 1 << 20;

    /// Removes the drafts that writers which died before they had finished left in the folder.
    explicit FileStorage(std::filesystem::path folder = userDataFolder());

    std::optional<std::string> get(const std::string& record, const std::string& key) override;
    void set(const std::string& record, const std::string& key, std::string value) override;
    bool flush(const std::string& record) override;

private:
    using Record = std::map<std::string, std::string>;

    Record& recordNamed(const std::string& name);
    std::optional<Record> read(const std::string& name) const;
    /// Moves a damaged record's file out of the way of a new one. False if it has to stay.
    bool setAside(const std::string& name);
    /// Empty for a name that would lead out of the folder.
    std::filesystem::path fileOf(const std::string& name) const;

    std::filesystem::path folder_;
    std::map<std::string, Record> records_;
    std::set<std::string> damaged_;    ///< records whose files are still to be set aside
    std::set<std::string> unwritten_;  ///< records whose last writing failed, and was told
};

/// Appends a line for each screen view to "analytics.log": the time, the property and the name.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(std::filesystem::path folder = userDataFolder()) : folder_(std::move(folder)) {}

    void start(const std::string& property) override { property_ = property; }
    void screenView(const std::string& name) override;

private:
    std::filesystem::path folder_;
    std::string property_;
};

}  // namespace merrimix
