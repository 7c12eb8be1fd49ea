#pragma once

#include <span>

#include "games/confettix/step.h"

namespace merrimix::confettix {

/// The day on the ice by the juice bar: Suvette and the seal's ball, dad and the uncle, the wishes for the
/// new year, the juices and the ice candy, the penguin balloons frozen into ice penguins, the snow house,
/// the real penguin and its fish, and the last snowball thrown up into the air.
class Step4_Confettix : public Step_Confettix {
public:
    explicit Step4_Confettix(Confettix& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

    Talk suvetteTalk;
    int loopCntK = 0;           ///< the passes of Suvette's looping poses
    bool isSecTime = false;     ///< the first ball has gone up to the seal
    bool fourthSecRan = false;  ///< the cheer after the third pair has been

    // What the clips call, by chapter.
    void wellOkSayDone();
    void playKBallDone();
    void lookATSealDone();
    void dropBallAnimDone();
    void cpmeInScreenDone();
    void lookAtUpDone();
    void shkHandDone();
    void thankuFrIceCallDone();
    void nearToSuvetteDone();
    void wishNewYrAnimDone();
    void droppingAnimDone();
    void ouchAnimDone();
    void backToPos1Done();

    void talkJuiceDone();
    void serveAnimDone();
    void pickKiwiJuiceDone();
    void drinkJuiceKDone();
    void drinkAgainDone();
    void removeIceFrmBttlDone();
    void eatCandyAnimDone();
    void blowWaterHAnimDone();
    void blowWaterKAnimDone();

    void trowelingAnimDone();
    void waitingHOkDone();
    void waitingHAnimDone();
    void waitingHAnim1Done();
    void waterSplashAnimDone();
    void removeIceHAnimDone();
    void removeBlackPatchDone();
    void talkAboutHomeDone();
    void trowelingAnim1Done();
    void makeHomeDone();
    void fishPigDropAnimDone();
    void tablePigDropAnimDone();
    void wellDoneThumbDone();
    void hurrayAnimDone();
    void dropIcePegDone();
    void comeInPegDone();
    void wowAnimSayDone();
    void throwFishAnimDone();
    void eatingAnimDone();
    void newDanceAnimDone();
    void withSnowDone();
    void trowUpSnowAnimDOne();
    void hurrayEndDone();

    void suvetteTalkDone();
    void quindleTalkDone();

private:
    using Self = Step4_Confettix;

    void actHintH();
    void actHintK();
    /// While a request shows: what takes presses then, if anything, and where the hint hand points.
    struct HintRow {
        const char* request;
        const char* pressable;
        const char* hint;
    };
    /// Opens and points at what answers the request that she shows, if it has a row.
    void hintFor(const Asker& who, std::span<const HintRow> rows);
    void carryChanged() override;
    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;

    /// The bubble over the one who asks, its tail towards her; near the right edge it comes from the left.
    /// Her bubble over that pose, moved sideways by `byX` where its tail would end at something behind her.
    void bubbleOver(Asker& who, const Clip& pose, float byX = 0);
    /// A pose of Quindle's, or of Suvette's, becomes the one that shows her.
    void become(Asker& who, Clip& pose, const Frame& frame);
    void talk(Talk& talk, Clip& pose, std::string code, int loops);
    /// What stops Suvette's clap as well, where she claps with Quindle.
    static constexpr std::string_view kTheirClapStops = "suvetteClapSoundStop";
    /// The next of a pair of requests, one for each child, in the order drawn.
    void pair(std::vector<std::string> codes);
    void randomPickOrder();
    void pairDone();
    /// Lifts one child, or two together, and lets the drop in `zone` answer.
    void liftTo(Asker& who, const char* request, const char* pressed, Clip& copy, int frame,
                std::vector<Clip*> poses, Clip& zone, const char* hint, std::function<void()> arrived);
    /// Takes a thing through its zone, to be put on the one who asks.
    void pickAt(Asker& who, const char* request, Clip& zone, const char* copy, int frame, const char* hint,
                std::function<void()> taken, const char* onto, std::function<void()> given);

    // seal.cpp: the seal's ball, the greetings and the wishes.
    void decideFirstAction();
    void theSeal();
    static void sealScripts(Scripts& clip);
    // juicebar.cpp: the juices, the ice candy and the balloons.
    void theJuiceBar();
    static void juiceBarScripts(Scripts& clip);
    // snowhouse.cpp: the ice penguins, the snow house, the penguin and the snowball.
    void theSnowHouse();
    void thePenguin();
    static void snowHouseScripts(Scripts& clip);

    Asker& quindle;
    Asker& suvette;

    Clip& baby = part("baby");          // coming with dad
    Clip& baby1 = part("baby1");        // beside the uncle
    Clip& baby2 = part("baby2");        // at the bar's table
    Clip& baby3 = part("baby3");        // at the counter
    Clip& baby4 = part("baby4");        // on the snow
    Clip& baby5 = part("baby5");        // by the penguin
    Clip& baby6 = part("baby6");        // by Suvette, for the wishes
    Clip& suvette1 = part("suvette1");  // under the seal
    Clip& suvette2 = part("suvette2");  // at the bar's table
    Clip& suvette3 = part("suvette3");  // at the counter
    Clip& suvette4 = part("suvette4");  // on the snow
    Clip& suvette5 = part("suvette5");  // by the penguin
    Clip& dad = part("dad");
    Clip& dad1 = part("dad1");
    Clip& uncle = part("uncle");
    Clip& barMan = part("barMan");
    Clip& upSeal = part("upSeal");
    Clip& sealMc = part("upSeal.sealMc");
    Clip& penguin = part("penguin");
    Clip& Dbaby = part("Dbaby");
    Clip& Dsuvette = part("Dsuvette");
    Clip& Djodi = part("Djodi");

    static constexpr int kNoHint = 1;
    std::vector<std::string> itemArray1;  ///< the pair's requests still to be asked
    std::string nextOrder;
};

}  // namespace merrimix::confettix
