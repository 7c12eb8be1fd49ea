/*
 * Cuts the library files into one stretch of text per top-level name when the library is made, and
 * parses a stretch only when it is asked for or the read-ahead thread reaches it. `index` fills
 * `definitions_`, which gains no entries afterwards, so pointers to them stay good. `parsed` turns
 * a text into a value, with `parsing_` held around the shared state, and `named` has SymbolReader
 * build a symbol from that value and keeps it. Faults travel as LibraryError: `symbol` logs them
 * and hands out an empty symbol, while `check` gathers them.
 */
#include "stage/library/library.h"

#include <algorithm>
#include <sstream>

#include "stage/library/basic_looks.h"
#include "stage/library/symbol_reader.h"
#include "stage/log.h"
#include "stage/stage.h"

namespace merrimix {
namespace {

constexpr std::string_view kPalette = "colours.palette";

/// A library file's name is letters, digits, "-" and "_" before ".yaml". So an editor's backup or a
/// copy such as "level1 (copy).yaml" is passed over, whatever its place in the order.
bool isLibraryFile(const std::string& name) {
    constexpr std::string_view kEnd = ".yaml";
    // A bare ".yaml" is refused here, since `all_of` is true of no characters.
    if (!name.ends_with(kEnd) || name.size() == kEnd.size()) return false;
    return std::all_of(name.begin(), name.end() - kEnd.size(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

Library::Library(const Files& files, std::vector<std::string> folders, std::vector<LookKind> looks)
    : looks_(basicLooks()) {
    looks_.insert(looks_.end(), looks.begin(), looks.end());
    for (const std::string& folder : folders) {
        if (!drawings_.add(files, folder)) drawingsWhole_ = false;
        // New for each folder: a name given twice within one folder is a fault, but a name that an
        // earlier folder has defined is passed over without a word.
        NamesInFolder namesInFolder;
        for (const std::string& name : files.list(folder + "/library")) {
            const std::string path = folder + "/library/" + name;
            if (!isLibraryFile(name)) continue;
            if (const auto text = files.read(path)) {
                index(path, *text, namesInFolder);
            } else {
                indexFaults_.push_back(path + ": expected a file that can be read");
                brokenFiles_.push_back(path);
            }
        }
    }
    for (const std::string& fault : indexFaults_) logError(fault);
}

// Cuts a file at its top-level names without parsing it, so that opening a game costs next to nothing.
// Only the first fault of a file is told: in a file that is not YAML at all, the rest are its echoes.
void Library::index(const std::string& file, const std::string& text, NamesInFolder& namesInFolder) {
    // Takes the lines before the first name and those under names that are refused or already
    // defined, and is dropped at the end.
    Definition passedOver;
    Definition* current = &passedOver;
    std::istringstream lines(text);
    int number = 0;
    bool named = false;
    // A copy of a whole file is told once, and not for each of its names.
    std::map<std::string, std::pair<std::string, int>> duplicates;  // by the other file
    const auto broken = [&](const std::string& what) {
        if (std::ranges::find(brokenFiles_, file) != brokenFiles_.end()) return;
        indexFaults_.push_back(what);
        brokenFiles_.push_back(file);
    };
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Other lines, closing brackets in the first column among them, belong to the name above.
        if (!line.empty() && std::string_view(" #]}\r").find(line[0]) == std::string_view::npos) {
            const std::string name = line.substr(0, line.find(':'));
            const std::string place = file + ":" + std::to_string(number);
            // Without this, the indented lines under a refused name would join the text of the
            // name before it.
            current = &passedOver;
            named = true;
            if (name == line || name.find_first_of(" \t") != name.npos)
                broken(place + ": expected a name and a colon, or an indented line");
            else if (const auto [taken, isNew] = namesInFolder.try_emplace(name, place); !isNew) {
                // A place such as "art/library/a.yaml:12" is cut at its last colon to give the
                // file. Three names repeated from one file are told as the first and "2 more".
                auto& [first, count] = duplicates[taken->second.substr(0, taken->second.rfind(':'))];
                if (count++ == 0)
                    first =
                        place + ": expected a new name, but \"" + name + "\" is given at " + taken->second;
            } else if (name == kPalette)
                current = &palettes_.emplace_back(Definition{file, number, {}});
            else if (const auto [entry, isNew] = definitions_.try_emplace(name, Definition{file, number, {}});
                     isNew)
                current = inOrder_.emplace_back(&entry->second);
        }
        if (!current->yaml) current->yaml = std::make_shared<std::string>();
        current->yaml->append(line).append("\n");
    }
    if (!named) broken(file + ": expected symbols, but the file has none");
    for (const auto& [other, told] : duplicates)
        indexFaults_.push_back(
            told.first +
            (told.second > 1 ? ", as are " + std::to_string(told.second - 1) + " more of its names" : ""));
}

const Value& Library::parsed(Definition& definition) {
    std::size_t room = 0;
    std::shared_ptr<const std::string> yaml;
    {
        const std::scoped_lock lock(parsing_);
        if (definition.value) return definition.value;
        if (!definition.fault.empty()) throw LibraryError(definition.fault);
        // What the file may still hold, over all its names. `min` keeps the unsigned difference
        // from wrapping where two parses at once have overshot the limit; 0 is left then.
        room = Value::kMostNodes - std::min(Value::kMostNodes, sizes_[definition.file]);
        // Holds a share of the text, since another thread may reset `definition.yaml` during the
        // parse.
        yaml = definition.yaml;
    }
    // Parsed unlocked, so that neither side waits for the other; at worst both parse it.
    std::size_t size = 0;
    Value whole;
    try {
        whole = Value::parse(*yaml, definition.file, definition.line, room, &size);
        // A null must not be stored, as `definition.value` would then count as not yet parsed.
        if (whole.entries().size() != 1 || !whole.entries().front()) whole.fail("something under the name");
    } catch (const LibraryError& error) {
        const std::scoped_lock lock(parsing_);
        if (!definition.value) {
            definition.fault = error.what();
            definition.yaml.reset();
        }
        throw;
    }
    const std::scoped_lock lock(parsing_);
    if (!definition.value) {
        definition.value = std::move(whole.items_.front());
        // Only the thread that stores the value adds its size, so a text parsed twice counts once.
        sizes_[definition.file] += size;
        definition.yaml.reset();  // its text is not read again
    }
    return definition.value;  // set once, and never again
}

// Makes values only: `definition.symbol` is set outside the lock and must stay out of this thread.
// A stop is noticed between two definitions, so the library's end waits for the parse in hand.
void Library::readAhead() {
    reader_ = std::jthread([this](const std::stop_token& stop) {
        for (Definition* definition : inOrder_) {
            if (stop.stop_requested()) return;
            try {
                parsed(*definition);
            } catch (...) {  // told when the name is asked for
            }
        }
    });
}

const Value& Library::definition(const std::string& name) {
    static const Value nothing;
    const auto found = definitions_.find(name);
    return found == definitions_.end() ? nothing : parsed(found->second);
}

std::vector<std::string> Library::names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions_) names.push_back(name);
    return names;
}

std::shared_ptr<const Symbol> Library::named(const std::string& name) {
    const auto found = definitions_.find(name);
    if (found == definitions_.end()) {
        std::string message = "no library has a symbol \"" + name + "\"";
        for (const std::string& file : brokenFiles_) message += ", and " + file + " could not be read";
        throw LibraryError(message);
    }
    Definition& definition = found->second;
    // Kept only once it has been read whole, so after a throw the next call tries again.
    if (!definition.symbol) definition.symbol = SymbolReader(*this).readNamed(parsed(definition).word(name));
    return definition.symbol;
}

std::shared_ptr<const Symbol> Library::symbol(const std::string& name) {
    try {
        return named(name);
    } catch (const LibraryError& error) {
        if (logged_.insert(error.what()).second) logError(error.what());
        return std::make_shared<const Symbol>(Symbol{.name = name});
    }
}

// Takes several passes where symbols place others. If "level" holds "hero", the first pass meets
// "hero" with two owners and lets go of "level" only; the second lets go of "hero", and the third
// finds nothing and ends the loop.
void Library::forgetUnused() {
    // A symbol holds what it places: that is let go of once it is.
    for (bool forgot = true; forgot;) {
        forgot = false;
        for (auto& [name, definition] : definitions_) {
            if (definition.symbol && definition.symbol.use_count() == 1) {
                definition.symbol.reset();
                forgot = true;
            }
        }
    }
}

ClipPtr Library::create(Stage& stage, const std::string& name) {
    return stage.instantiate(symbol(name));
}

std::shared_ptr<const Symbol> Library::read(const Value& node) {
    return SymbolReader(*this).readAlone(node);
}

// The first folder to name a colour wins, as `try_emplace` leaves it in place. The map is stored
// only when complete, so a fault leaves no half palette behind.
const Colours& Library::palette() {
    if (!palette_) {
        Colours colours;
        for (Definition& definition : palettes_)
            for (const Value& entry : parsed(definition).entries())
                colours.try_emplace(entry.key(), entry.text());
        palette_ = std::move(colours);
    }
    return *palette_;
}

Colour Library::colour(const Value& value) {
    if (value.text().starts_with('#')) return value.colour();
    // Going through `coloured` allows shades as well: "main-shade" works where the palette has
    // only "main".
    const auto colour = Colour::parse(Drawings::coloured("var(--" + value.text() + ")", palette()));
    if (!colour) value.fail("a colour in quotes, or a name from the palette");
    return *colour;
}

// An entry with nothing in it is left out, so that name falls back to the palette. Palette names
// and "#" colours both come out as hex, so equal choices give equal maps.
Colours Library::chosenColours(const Value& colours) {
    Colours chosen;
    for (const Value& entry : colours.entries())
        if (entry) chosen[entry.key()] = colour(entry).hex();
    return chosen;
}

DrawingPtr Library::findDrawing(const std::string& name, const Value& colours) {
    return findDrawingIn(name, chosenColours(colours));
}

DrawingPtr Library::findDrawingIn(const std::string& name, const Colours& chosen) {
    return drawings_.find(name, chosen, palette());
}

DrawingPtr Library::drawing(const Value& name, const Value& colours) {
    return drawingIn(name, chosenColours(colours));
}

DrawingPtr Library::drawingIn(const Value& name, const Colours& chosen) {
    DrawingPtr drawing = findDrawingIn(name.text(), chosen);
    if (!drawing) name.fail("the name of a drawing");
    // A colour that neither `chosen` nor the palette gave is still in the text. With "var(--trim)"
    // at 40 and its bracket at 50, the 11 characters from 40 are told.
    if (const auto at = drawing->svg.find("var(--"); at != std::string::npos)
        name.fail("a drawing with a colour for " +
                  drawing->svg.substr(at, drawing->svg.find(')', at) + 1 - at));
    return drawing;
}

std::vector<std::string> Library::check() {
    std::vector<std::string> faults = indexFaults_;
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const LibraryError& error) {
            // A broken symbol throws the same message through each symbol that uses it; it is told
            // once.
            if (std::ranges::find(faults, error.what()) == faults.end()) faults.push_back(error.what());
        }
    };
    for (auto& [name, definition] : definitions_) {
        attempt([&, &name = name, &definition = definition] {
            // A symbol that takes arguments is checked wherever it is given them.
            const Value& value = parsed(definition);
            const bool wantsArguments = value.isMap() && value.has("takes") && !scripts_.all().contains(name);
            if (name.find('.') == name.npos && !wantsArguments) named(name);
        });
    }
    if (!faults.empty()) return faults;  // the rest would only be their echoes

    // Comes after the loop above, since reading the symbols is what gathers names and targets. For
    // "hero.hand" both "hero" and "hand" must be instance names somewhere; that one lies within
    // the other is not checked.
    for (const Value& target : targets_) {
        attempt([&] {
            std::istringstream path(target.text());
            for (std::string name; std::getline(path, name, '.');)
                if (!instanceNames_.contains(name)) target.fail("the name of an instance");
        });
    }
    for (const auto& [name, script] : scripts_.all())
        if (!scriptsUsed_.contains(name)) faults.push_back("the script \"" + name + "\" has no symbol");
    return faults;
}

}  // namespace merrimix
