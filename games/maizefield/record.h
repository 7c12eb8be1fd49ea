#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "games/maizefield/statics.h"
#include "stage/log.h"
#include "stage/services.h"

namespace merrimix::maizefield {

/// The scores of the levels won, kept on the device from one run of the app to the next: the only
/// thing that any game stores. The list is written out only when a level has been won.
class ScoreRecord {
public:
    static constexpr const char* kName = "gamedata11";
    static constexpr const char* kList = "levelArray";

    explicit ScoreRecord(Storage& storage) : storage_(storage) {}

    /// Takes the list that the device holds, or gives the record the one in memory if it holds none.
    /// A list that is not seven numbers reads as seven zeros.
    void open(MaizefieldStatics& statics) {
        const std::optional<std::string> stored = storage_.get(kName, kList);
        if (!stored) return store(statics.levelInfo);
        const std::optional<LevelScores> list = parse(*stored);
        if (!list)
            logError(std::string("The record ") + kName +
                     " holds no list of seven scores, so none count until a level is won and it is "
                     "written anew.");
        statics.levelInfo = list.value_or(LevelScores{});
        statics.btn_visible = statics.levelInfo[6] > 0;
    }

    /// Keeps the current level's total, writes the list out and finds how far the strip reaches.
    void update(MaizefieldStatics& statics) {
        const int level = statics.currentLevel;
        if (level >= 1 && level <= 6) statics.levelInfo[level] = statics.totalScore[level];
        store(statics.levelInfo);
        storage_.flush(kName);  // a list that cannot be written leaves the former one whole
        statics.btn_visible = statics.levelInfo[6] > 0;
        for (int k = 1; k <= 6; ++k)
            if (statics.levelInfo[k] == 0) {
                statics.playedLevel = k;
                break;
            }
        if (statics.btn_visible) statics.playedLevel = 6;
    }

    /// Forgets every score in memory. The device keeps the former list until the next level won.
    void reset(MaizefieldStatics& statics) {
        statics.levelInfo = {};
        store(statics.levelInfo);
        statics.btn_visible = false;
    }

    static std::string format(const LevelScores& list) {
        std::string text;
        for (const double value : list) {
            char digits[32];
            const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
            text += (text.empty() ? "" : ",") + std::string(digits, end);
        }
        return text;
    }

    static std::optional<LevelScores> parse(const std::string& text) {
        LevelScores list{};
        const char* at = text.data();
        const char* const end = at + text.size();
        for (std::size_t slot = 0; slot < list.size(); ++slot) {
            if (slot > 0 && (at == end || *at++ != ',')) return {};
            const auto [next, error] = std::from_chars(at, end, list[slot]);
            if (error != std::errc() || !std::isfinite(list[slot])) return {};
            at = next;
        }
        if (at != end) return {};
        return list;
    }

private:
    void store(const LevelScores& list) { storage_.set(kName, kList, format(list)); }

    Storage& storage_;
};

}  // namespace merrimix::maizefield
