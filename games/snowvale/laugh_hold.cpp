/*
 * Counts a held laugh and, past its length, retries the rows on later ticks, since a tick without
 * a match clears nothing.
 */
#include "games/snowvale/laugh_hold.h"

namespace merrimix::snowvale {

void tickHeldLaugh(bool& isHappy, int& happyCnt, int length, const std::vector<HoldEnd>& rows) {
    if (!isHappy || ++happyCnt < length) return;
    for (const HoldEnd& row : rows) {
        const Clip* who = row.who();
        if (!who || !who->at(row.label)) continue;
        isHappy = false;
        happyCnt = 0;
        return row.then();
    }
}

}  // namespace merrimix::snowvale
