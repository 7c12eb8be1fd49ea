#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "stage/library/drawings.h"
#include "stage/library/value.h"
#include "stage/script.h"
#include "stage/services.h"

namespace merrimix {

/// A kind of look that library files can ask for, such as `cast` or `text`.
struct LookKind {
    std::string key;                  ///< the key that asks for it
    std::vector<std::string> extras;  ///< its other keys, which poses inherit along with it
    /// Reads the look from its node, and calls `fail` on what is wrong there.
    std::function<std::shared_ptr<const Look>(const Value& node, Library& library)> read;
};

/// The symbols and drawings of one module. Each name is looked for in its folders in turn, so a
/// game's own symbols stand before the shared art's. A symbol is read when it is first asked for.
/// docs/library.md describes the files. A library must outlive the clips made from it.
/// The faults in a folder's files as such (a file that is empty or not YAML, a name given twice) are
/// logged once, as the library is made; a broken symbol is logged once, when it is first asked for.
class Library {
public:
    /// `folders` are folders of the assets, such as {"tinselby", "art"}.
    Library(const Files& files, std::vector<std::string> folders, std::vector<LookKind> looks = {});
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// Add all scripts before the first symbol is asked for.
    Scripts& scripts() { return scripts_; }

    bool has(const std::string& name) const { return definitions_.contains(name); }
    /// A missing or broken symbol is logged, and an empty one stands in.
    std::shared_ptr<const Symbol> symbol(const std::string& name);
    /// Lets go of the symbols that only the library holds, as those of a level left behind are: each
    /// is read again, from what was parsed of it, when it is next asked for.
    void forgetUnused();
    /// A new instance of the symbol, of its script's class if it has one.
    ClipPtr create(Stage& stage, const std::string& name);
    /// Reads a symbol that stands in no file, such as a cell of a contact sheet. Throws LibraryError.
    std::shared_ptr<const Symbol> read(const Value& node);

    /// What stands under a top-level name, or nothing. Names with a dot, such as "cast.quindle", are
    /// data for the looks and not symbols. Throws LibraryError.
    const Value& definition(const std::string& name);
    std::vector<std::string> names() const;
    std::vector<std::string> drawingNames() const { return drawings_.names(); }
    /// False where a folder's drawings are missing or damaged, so that what it draws cannot be shown.
    bool drawingsWhole() const { return drawingsWhole_; }

    /// A drawing with its named colours set from `colours`, else from "colours.palette", else as it
    /// was drawn. Throws LibraryError at `name` if there is no such drawing.
    DrawingPtr drawing(const Value& name, const Value& colours = {});
    /// The same by a computed name; none if there is no such drawing.
    DrawingPtr findDrawing(const std::string& name, const Value& colours = {});
    /// The same with colours as `chosenColours` gives them, for one who draws much in one set of them.
    DrawingPtr drawingIn(const Value& name, const Colours& chosen);
    DrawingPtr findDrawingIn(const std::string& name, const Colours& chosen);
    /// Each colour of `colours` as "#rrggbb", by its name.
    Colours chosenColours(const Value& colours);
    /// A colour written as "#rrggbb" or as a name from the palette.
    Colour colour(const Value& value);

    /// What a look worked out from library values, kept for the library's life under `key` (such as
    /// the values' `spelled()`), for what is read again and again alike, as a person's costume is.
    /// Empty until it is kept.
    std::shared_ptr<const void>& kept(const std::string& key) { return kept_[key]; }

    /// Has `check` make sure that some instance bears this name.
    void expectInstance(const Value& path) { targets_.push_back(path); }

    /// Parses the files ahead, on a thread of its own, in the order of the folders, so that a symbol
    /// first asked for later is read sooner. A fault waits until its name is asked for.
    void readAhead();

    /// Reads every symbol and answers with all that is wrong: faults in the files, and scripts
    /// without their symbol or their frame.
    std::vector<std::string> check();

private:
    friend class SymbolReader;

    struct Definition {
        std::string file;
        int line = 0;
        /// Its text, until it has been parsed: shared with a parse that has begun, which a parse on
        /// another thread may finish first.
        std::shared_ptr<std::string> yaml;
        Value value = {};
        std::shared_ptr<const Symbol> symbol = {};
        std::string fault = {};  ///< why it could not be parsed, so that it is not parsed again
    };

    /// A name of a folder's files, with the place where it was given.
    using NamesInFolder = std::map<std::string, std::string>;
    void index(const std::string& file, const std::string& text, NamesInFolder& namesInFolder);
    const Value& parsed(Definition& definition);
    std::shared_ptr<const Symbol> named(const std::string& name);
    const Colours& palette();

    std::vector<LookKind> looks_;
    Drawings drawings_;
    bool drawingsWhole_ = true;
    Scripts scripts_;
    std::map<std::string, Definition> definitions_;
    std::vector<Definition> palettes_;
    std::optional<Colours> palette_;
    std::vector<std::string> indexFaults_;
    std::vector<std::string> brokenFiles_;      ///< where a missing symbol may have stood
    std::map<std::string, std::size_t> sizes_;  ///< the values that each file's parsed symbols hold
    std::set<std::string> logged_;
    std::set<std::string> scriptsUsed_;
    std::set<std::string> instanceNames_;
    std::vector<Value> targets_;  ///< the instances that motions name
    std::vector<Definition*> inOrder_;
    std::map<std::string, std::shared_ptr<const void>> kept_;
    std::mutex parsing_;   ///< over the definitions' values while they may be parsed ahead
    std::jthread reader_;  // last, so that it has stopped before the rest goes
};

}  // namespace merrimix
