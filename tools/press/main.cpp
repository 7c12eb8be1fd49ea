// press LIBRARY SHARED_LIBRARY STOCK_SET OUT
// Copies a library's scenes to OUT/library, and presses its drawings, with the stock pictures that
// its scenes name, into OUT/drawings.pack.

#include <atomic>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "tools/press/ink.h"
#include "tools/press/sheets.h"

namespace {

using namespace merrimix;
namespace fs = std::filesystem;

/// Drawings by name, with the place that asks for each.
using Wanted = std::map<std::string, std::string>;

// Searches the plain text of the scene, not its YAML structure, so a name counts wherever it
// stands in a line.
void addStockPictures(const fs::path& scene, Wanted& wanted) {
    std::istringstream lines(readFile(scene));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        for (auto at = line.find("noto-"); at != line.npos; at = line.find("noto-", at + 1)) {
            const auto end = line.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", at);
            // A name keeps the first place that mentions it, and faults are reported there. Where
            // the name ends the line, `end` is npos and substr takes the rest.
            wanted.try_emplace(line.substr(at, end - at), scene.string() + ":" + std::to_string(number));
        }
    }
}

// Four threads share one counter. Each index is handed out once, so each box has a single writer
// and needs no lock.
std::vector<Rect> measure(const std::vector<Sheets::Flat>& drawings) {
    std::vector<Rect> boxes(drawings.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            for (std::size_t mine = next++; mine < drawings.size(); mine = next++)
                boxes[mine] = inkBox(drawings[mine].body);
        });
    }
    // Destroying a jthread joins it, so all boxes are filled before they are returned.
    workers.clear();
    return boxes;
}

void press(const fs::path& library, const fs::path& shared, const fs::path& stockSet, const fs::path& out) {
    Sheets sheets(stockSet);
    Wanted wanted;
    // The library is read before the shared folder because the first drawing of a name stands.
    // Only its own drawings are wanted outright; shared ones serve those that use them.
    for (const std::string& name : sheets.addFolder(library)) wanted[name] = library.string();
    if (!fs::equivalent(library, shared)) sheets.addFolder(shared);

    // Clears the scenes of an earlier run, which would otherwise linger and make copy_file fail.
    fs::remove_all(out / "library");
    fs::create_directories(out / "library");
    for (const auto& entry : fs::directory_iterator(library)) {
        if (entry.path().extension() != ".yaml") continue;
        fs::copy_file(entry.path(), out / "library" / entry.path().filename());
        addStockPictures(entry.path(), wanted);
    }

    std::vector<Sheets::Flat> drawings;
    // Done on one thread, as flattening changes the state of `sheets`; the measuring after it only
    // reads the bodies.
    for (const auto& [name, wantedAt] : wanted) drawings.push_back(sheets.flatten(name, wantedAt));
    const std::vector<Rect> boxes = measure(drawings);

    std::ostringstream pack;
    std::size_t index = 0;
    // `wanted` has not changed since the drawings were flattened, so the same order comes round
    // again and `index` matches.
    for (const auto& [name, wantedAt] : wanted) {
        const Sheets::Flat& drawing = drawings[index];
        const Rect& box = boxes[index++];
        if (box.empty()) throw std::runtime_error(drawing.origin + ": \"" + name + "\" draws nothing");
        pack << name << '\t' << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << '\t'
             << drawing.style << '\t' << drawing.body << '\n';
    }
    // The pack is written only once every drawing has passed. The flush brings write errors out
    // before the stream is tested.
    if (!(std::ofstream(out / "drawings.pack") << pack.str() << std::flush))
        throw std::runtime_error((out / "drawings.pack").string() + ": cannot be written");
}

}  // namespace

// Exits with 2 for a wrong call and 1 for a failed press.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: press LIBRARY SHARED_LIBRARY STOCK_SET OUT\n";
        return 2;
    }
    try {
        press(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
