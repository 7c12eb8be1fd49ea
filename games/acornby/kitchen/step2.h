#pragma once

#include "games/acornby/step.h"

namespace merrimix::acornby {

/// Level 2, the farmhouse kitchen: Quindle washes the turkey at the basin, stuffs, ties and oils it on
/// its tray, bakes it, garnishes its plate meanwhile, takes it out onto the plate, decorates the pie and
/// lays the bread, the sauce, the dishes and the spoons. She works at the counter, at the basin and at
/// the oven, and is carried between them.
class Step2_Acornby : public Step_Acornby {
public:
    explicit Step2_Acornby(Acornby& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // Called by the scene's clips.
    void actHint();
    void turkeyDroped();
    void turkeyWashed();
    void stuffDone();
    void threadingDone();
    void oilDone();
    void trayPicked();
    void doorClosed();
    void leavesDone();
    void grapesDone();
    void appleDone();
    void orangeDone();
    void turkeyTaken();
    void finalPlateDone();
    void happyShown();
    void designDone();
    void cherryDone();
    void breadPlaced();
    void saucePlaced();
    void dishPlaced();
    void spoonPlaced();

private:
    using Self = Step2_Acornby;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtBasin = 2,
        kAtTap = 3,
        kAtCounter = 4,
        kAtTurkey = 5,
        kOntoTray = 6,
        kAtStuffing = 7,
        kAtThread = 8,
        kAtTray = 9,
        kAtOven = 10,
        kAtQuindleByTheOven = 11,
        kAtOvenSwitch = 12,
        kAtPlace = 13,  ///< where the plate stands, and later the pie
        kAtQuindle = 14,
        kAtHotTray = 15,
        kAtTrayPlace = 16,
        kAtPlateAside = 17,
        kAtPieAside = 18,
        kAtPlate = 19,
        kAtQuindleAtTheBasin = 20,  ///< on her, over the worktop, to lift her from the basin
        kAtQuindleToLift = 21,      ///< on her, at the worktop's end, to lift her to the oven
    };

    /// Where she stands: the counter, the basin, the oven.
    enum Place { kCounter, kBasin, kOven };

    void carryChanged() override;
    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    /// The hint that a request shows when its bubble comes to rest, or none.
    void pointForRequest();
    /// The hint for carrying what the open request wants.
    void pointForCarry();
    /// She stands at that place from now on, on that frame, and her bubble goes with her.
    void standAt(Place place, const Frame& frame);
    /// A tap that answers only while the hint hand shows that frame.
    void answerByTapWhile(std::string_view request, std::string_view name, Hint hint, Reaction reaction);
    /// What she asks for is carried to her at the counter: a right act and then her animation.
    void answerOntoHer(std::string_view request, std::string_view copy, Reaction reaction);
    /// A tap on her zone `hit` lifts her for the request, to be set down on `zone`.
    void carryHer(std::string_view request, std::string_view hit, std::string_view zone, Hint hint,
                  Reaction lifted);
    /// Carries a copy of its own for an item that stands in the scene, which a wrong drop returns.
    void takeAs(Clip& item, const char* copy);
    /// The usual end of a step: she rests at the counter and asks for the next thing.
    void askNext(const char* request, const Frame& frame = "normal");
    /// Set down at the counter again, she stands there on that frame.
    void backAtTheCounter(const Frame& frame);
    void happyThen(const char* pose, const char* effect, const char* request);

    // turkey.cpp: the basin, the tray and the oven.
    void atTheBasin();
    void onTheTray();
    void atTheOven();
    static void turkeyScripts(Scripts& clip);

    // table.cpp: the plate, the pie and the table laid.
    void thePlate();
    void thePie();
    void theTable();
    static void tableScripts(Scripts& clip);

    Asker& quindle;
    Clip& baby = part("baby");    // at the counter
    Clip& baby1 = part("baby1");  // at the basin
    Clip& baby2 = part("baby2");  // at the oven
    Clip& Dbaby = part("Dbaby");
    Clip& table = part("table");
    Clip& basin = part("basin");
    Clip& tap = part("tap");
    Clip& tray = part("tray");
    Clip& oven = part("oven");
    Clip& oil = part("oil");
    Clip& cherry = part("cherry");
    Clip& pie = part("pie");
    Clip& plate1 = part("plate1");
    Clip& plate2 = part("plate2");
    Clip& tray1 = part("tray1");
    Clip& pie1 = part("pie1");
    Clip& stuffing1 = part("stuffing1");
    Clip& door = part("door");

    int ovenCnt = 0;  ///< how often she has been carried to the oven
};

}  // namespace merrimix::acornby
