#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "flow/statics.h"

namespace merrimix::moonhollow {

/// The seventeen pieces of the four costumes, each put on or not. A piece is named by its wearer and
/// its number, as "pavvoDress3" (Pavvo's shoes), so that a scene can name it from a figure's name.
class CostumeFlags {
public:
    /// Pieces 1 to 4 of Quindle, Dorrin and Pavvo, and Kestrin's five bandages.
    bool on(std::string_view who, int piece) const { return worn(index(who, piece)); }
    void set(std::string_view who, int piece, bool worn) { put(index(who, piece), worn); }
    /// "quindleDress1" and so on; a name that is no piece is never worn and cannot be set.
    bool on(std::string_view name) const { return worn(index(name)); }
    void set(std::string_view name, bool worn) { put(index(name), worn); }
    void setAll(bool worn) { worn_.fill(worn); }

private:
    static constexpr std::string_view kWearers[] = {"quindle", "dorrin", "pavvo", "kestrin"};
    static constexpr int kFirstPiece[] = {0, 4, 8, 12};
    static constexpr int kPieces[] = {4, 4, 4, 5};

    /// -1 for a name that is no piece.
    static int index(std::string_view who, int piece) {
        for (std::size_t wearer = 0; wearer < std::size(kWearers); ++wearer)
            if (who == kWearers[wearer] && piece >= 1 && piece <= kPieces[wearer])
                return kFirstPiece[wearer] + piece - 1;
        return -1;
    }
    static int index(std::string_view name) {
        const std::size_t dress = name.find("Dress");
        if (dress == std::string_view::npos) return -1;
        const std::string_view digits = name.substr(dress + 5);
        int piece = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), piece);
        if (error != std::errc() || end != digits.data() + digits.size()) return -1;
        return index(name.substr(0, dress), piece);
    }
    bool worn(int at) const { return at >= 0 && worn_[static_cast<std::size_t>(at)]; }
    void put(int at, bool worn) {
        if (at >= 0) worn_[static_cast<std::size_t>(at)] = worn;
    }

    std::array<bool, 17> worn_ = {};
};

/// What the scenes hand on to one another. The night falls into three groups of scenes, each with one
/// clock, bar and score; the win and lose screens add up `totalScore` 2 to 4, the groups' results.
struct MoonhollowStatics : Statics {
    int totalScore1 = 0;      ///< the living room's score, which the costume scene goes on from
    int lTime = 0;            ///< the seconds left on a group's clock, handed from scene to scene
    int barFrame = 0;         ///< and the frame of its bar
    bool replayFlag = false;  ///< a box's Replay starts its group again, music and all

    /// While the cartoon plays, the music comes back at its own low level after a pause.
    bool musicFlag = false;
    int musicVol = 0;
    bool soundFlag = false;
    int soundVol = 0;

    CostumeFlags costume;

    // The street and the doors.
    std::string quindleAct;   ///< "Trick" or "Treat"
    std::string randPerson;   ///< whose turn the catch game is
    std::string randPerson1;  ///< who opened the door last: "witch" or "man"
    bool quindleTurnDone = false, pavvoTurnDone = false;
    bool endByeFlag = false;  ///< the door scene is for the goodbye after the catch game

    // What each friend was served at the party stall: an order code such as "soup2".
    std::string quindleOrder, pavvoOrder, dorrinOrder, kestrinOrder;
    /// By a friend's instance name; none for another name.
    std::string* order(std::string_view who) {
        if (who == "quindle") return &quindleOrder;
        if (who == "pavvo") return &pavvoOrder;
        if (who == "dorrin") return &dorrinOrder;
        if (who == "kestrin") return &kestrinOrder;
        return nullptr;
    }

    void resetScore() override {
        Statics::resetScore();
        currentLevel = 1;
        totalScore1 = 0;
        costume.setAll(false);
        quindleAct = randPerson = randPerson1 = "";
        quindleTurnDone = pavvoTurnDone = endByeFlag = false;
        quindleOrder = pavvoOrder = dorrinOrder = kestrinOrder = "";
    }
    /// The win and lose screens show everybody in full costume.
    void reset1() { costume.setAll(true); }
};

}  // namespace merrimix::moonhollow
