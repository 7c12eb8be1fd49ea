#pragma once

#include "games/chimeborn/step.h"

namespace merrimix::chimeborn {

/// The party table: Quindle and Mum lay it from two trolleys, one thing after another; the rabbit
/// knocks her plate down and the cat wants the fish, and at last Mum sits down with her.
class Step3_Chimeborn : public Step_Chimeborn {
public:
    explicit Step3_Chimeborn(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

    void SetHand() override;
    /// On her chair she wonders where Mum is, and Mum comes.
    void thinking() override;
    void thought() override;

private:
    using Self = Step3_Chimeborn;

    void showMHint(const std::string& code) { mhint.askNow(code); }
    Point homeOf(Clip& item) override;
    void putBack(Clip& item) override;
    void pickUp(Clip& item);
    /// A thing from a trolley goes to its own place on the table.
    void layOnTable(const char* request, const char* item, const char* place, Reaction then);
    /// A set goes to every place at once.
    void laySet(const char* request, std::initializer_list<const char*> places, const char* zone,
                Reaction then);
    /// The usual end of a right act: she is herself again and waits for the next thing.
    void settle();
    /// The places that show faintly where what is carried goes.
    void showGhosts();
    /// Hides the faint places shown while a copy taken from `source` was carried.
    void hideGhosts(const Clip& source);
    void showDishesLeft();
    void markAskedDish();
    /// The trolley that holds what is tapped, if it is there to be taken from.
    Clip* onTrolley(const std::string& name);

    RequestBubble mhint{part("mhint"), inPicture()};
    Clip& quindle1 = part("quindle1");
    Clip& mom = part("mom");
    Clip& trolly = part("trolly");
    Clip& trolly1 = part("trolly1");
    Clip* alphaMC = nullptr;  ///< the carried thing's own place on the table
    int moveCount = 0;        ///< strokes that comfort her
    int placefood = 0;
};

}  // namespace merrimix::chimeborn
