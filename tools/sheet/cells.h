#pragma once

#include "stage/library/library.h"

namespace merrimix::sheet {

struct Cell {
    std::string caption;
    Picture picture;
    Rect box;  ///< what to show of the picture; the cells of one film strip share it
};

/// Which moments of a thing get a cell.
struct Moments {
    std::vector<std::string> frames;  ///< numbers or labels; by default each pose
    int strip = 1;                    ///< cells for each animation
    int ticks = 0;                    ///< how long it runs before its first cell
    bool wholeStage = false;
};

/// The cells of a symbol, a drawing, all those whose names match a pattern, or a YAML node.
/// Throws LibraryError.
std::vector<Cell> cellsOf(const std::string& thing, Library& library, const Moments& moments);

}  // namespace merrimix::sheet
