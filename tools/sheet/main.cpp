// Draws a contact sheet of a library's symbols and drawings.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "art/looks.h"
#include "platform/camera.h"
#include "platform/disk_files.h"
#include "stage/log.h"
#include "tools/sheet/cells.h"

namespace merrimix::sheet {
namespace {

// Also the text of the exceptions that `readOptions` throws, which `main` prints.
constexpr const char* kUsage = R"(usage: sheet [OPTION...] OUT.png THING...
A THING is a symbol, a drawing, a pattern such as 'button-*', or a node such as '{cast: quindle}'.
  --library NAME  a module whose names stand before those of the shared art
  --columns N     cells in a row
  --cell WxH      a cell's size in pixels
  --frames A,B    these frames or labels, in place of every pose
  --strip N       N evenly spaced moments of each animation
  --ticks N       let each thing run this long first
  --zoom N        pixels to the point, in place of fitting each thing to its cell
  --stage         show each thing as the whole stage)";

constexpr Colour kPaper{0xe9, 0xd3, 0xb4}, kCard{0xfb, 0xee, 0xd9};
constexpr double kCaptionHeight = 22, kGap = 3, kPadding = 6, kLargestZoom = 4;

// A zero in the sizes, the columns or the zoom means that the command line left it open;
// `chooseGrid` settles the sizes and columns, and `paintCell` the zoom.
struct Options {
    std::vector<std::string> folders = {"art"};
    int columns = 0, cellWidth = 0, cellHeight = 0;
    double zoom = 0;
    Moments moments;
    std::string out;
    std::vector<std::string> things;
};

// Expects the words without the program's name. The first word that is neither an option nor an
// option's value is the output path, and those after it are things.
Options readOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Moves `i` on to the option's value, so the loop doesn't read that word again as an
        // option or a thing.
        const auto value = [&]() -> const std::string& {
            if (++i == words.size()) throw std::invalid_argument(kUsage);
            return words[i];
        };
        if (word == "--library") {
            // `value()` has to run first, as it moves `i` to the name that `words[i]` then reads.
            // The shared art stays last in the list, and naming it alone keeps the default.
            if (value() != "art") options.folders = {words[i], "art"};
        } else if (word == "--columns") {
            options.columns = std::stoi(value());
        } else if (word == "--cell") {
            if (std::sscanf(value().c_str(), "%dx%d", &options.cellWidth, &options.cellHeight) != 2)
                throw std::invalid_argument(kUsage);
        } else if (word == "--frames") {
            std::istringstream list(value());
            for (std::string frame; std::getline(list, frame, ',');) options.moments.frames.push_back(frame);
        } else if (word == "--strip") {
            options.moments.strip = std::max(1, std::stoi(value()));
        } else if (word == "--ticks") {
            options.moments.ticks = std::stoi(value());
        } else if (word == "--zoom") {
            options.zoom = std::stod(value());
        } else if (word == "--stage") {
            options.moments.wholeStage = true;
        } else if (word.starts_with("--")) {
            throw std::invalid_argument(kUsage);
        } else {
            (options.out.empty() ? options.out : options.things.emplace_back()) = word;
        }
    }
    // A single plain word lands in `out`, so it is refused here too.
    if (options.things.empty()) throw std::invalid_argument(kUsage);
    return options;
}

/// Settles what the command line has left open, for a sheet about 1600 pixels wide.
void chooseGrid(Options& options, int cells) {
    const bool stages = options.moments.wholeStage;
    // Width and height are settled as a pair: if either is missing, both take the defaults.
    if (options.cellWidth <= 0 || options.cellHeight <= 0) {
        options.cellWidth = stages ? 800 : 200;
        options.cellHeight = stages ? 510 : 250;
    }
    // A strip gets a row to itself, as many columns as it has moments. Otherwise the row is filled
    // up to 1600 pixels: cells 200 wide give 8 columns, or 3 if there are only 3 cells. `cells`
    // must be at least 1, as `std::clamp` needs its upper bound no lower than its lower one.
    if (options.columns <= 0)
        options.columns = options.moments.strip > 1 && !stages
                              ? options.moments.strip
                              : std::clamp(1600 / options.cellWidth, 1, cells);
}

void paintCell(const Cell& cell, const Rect& place, const Options& options, Picture& sheet) {
    const Rect card = Rect::around(place.centre(), place.width - kGap, place.height - kGap);
    // In a cell of 200x250 the card is 197x247, which leaves a room of 185x219 above the caption.
    const Rect room{card.x + kPadding, card.y + kPadding, card.width - 2 * kPadding,
                    card.height - kPadding - kCaptionHeight};
    sheet.push_back({.what = Fill{card, kCard}, .view = card});

    // The tighter side decides: a box of 100x50 in a room of 185x219 gets min(1.85, 4.38, 4) =
    // 1.85. The cap keeps tiny things from being blown up to fill the card.
    const double fitting =
        std::min({room.width / cell.box.width, room.height / cell.box.height, kLargestZoom});
    // Applied from right to left: the box's centre goes to the origin, is scaled there, and then
    // moves to the middle of the room.
    const Matrix matrix = Matrix::moved(room.centre()) *
                          Matrix::scaled(options.zoom > 0 ? options.zoom : fitting) *
                          Matrix::moved(cell.box.centre() * -1);
    for (Stroke stroke : cell.picture) {
        stroke.matrix = matrix * stroke.matrix;
        // Cut to the card, so that a thing enlarged by --zoom doesn't spill over its neighbours.
        stroke.view = matrix.apply(stroke.view).intersected(card);
        // The radius is a plain length that the stroke's matrix doesn't carry, so it is scaled by
        // hand.
        stroke.halo.radius *= matrix.a;
        sheet.push_back(std::move(stroke));
    }
    // Long captions shrink: on a card 197 wide, 10 letters get the full 14, 30 letters 12, and 40
    // letters 9. The added 1 keeps an empty caption from dividing by zero.
    const double size =
        std::clamp(1.9 * card.width / static_cast<double>(cell.caption.size() + 1), 9.0, 14.0);
    sheet.push_back({.what = Text{cell.caption, std::floor(size)},
                     .matrix = Matrix::moved(
                         {std::round(card.centre().x), std::round(card.bottom() - kCaptionHeight / 2)}),
                     .view = card});
}

bool saveSheet(const std::vector<Cell>& cells, Options options, const Files& files) {
    // One whole stage with no --cell is saved as a bare picture, without card or caption. This
    // must be asked before `chooseGrid` fills in the width.
    if (cells.size() == 1 && options.moments.wholeStage && options.cellWidth == 0) {
        Camera camera(files);
        camera.draw(cells.front().picture);
        return camera.save(options.out);
    }
    const int count = static_cast<int>(cells.size());
    chooseGrid(options, count);
    const int width = options.columns * options.cellWidth;
    // Rounds up to whole rows: 10 cells in 8 columns take 17 / 8 = 2.
    const int height = (count + options.columns - 1) / options.columns * options.cellHeight;
    const Rect area{0, 0, 1.0 * width, 1.0 * height};

    Picture sheet{{.what = Fill{area, kPaper}, .view = area}};
    for (int index = 0; const Cell& cell : cells) {
        const auto [row, column] = std::div(index++, options.columns);
        const Rect place =
            Matrix::scaled(options.cellWidth, options.cellHeight).apply(Rect{1.0 * column, 1.0 * row, 1, 1});
        paintCell(cell, place, options, sheet);
    }
    Camera camera(files, width, height);
    camera.draw(sheet, area);
    return camera.save(options.out);
}

int run(const Options& options) {
    ErrorTrap trap;
    const DiskFiles files;
    Library library(files, options.folders, artLooks());
    std::vector<Cell> cells;
    for (const std::string& thing : options.things) {
        try {
            std::ranges::move(cellsOf(thing, library, options.moments), std::back_inserter(cells));
        } catch (const LibraryError& error) {
            // Logged and passed over, so one unknown name doesn't cost the sheet its other things;
            // the exit status still becomes 1.
            logError(error.what());
        }
    }
    if (!cells.empty() && !saveSheet(cells, options, files)) logError("cannot write " + options.out);

    std::vector<std::string> errors = trap.take();
    // Drops only repeats that directly follow each other, which leaves the order of the messages
    // as it was.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    for (const std::string& error : errors) std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
}

}  // namespace
}  // namespace merrimix::sheet

// Returns 0 for a sheet without errors, 1 if any were logged on the way, and 2 if an exception
// ended the run, as a wrong command line does.
int main(int count, char** words) {
    try {
        return merrimix::sheet::run(merrimix::sheet::readOptions({words + 1, words + count}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
