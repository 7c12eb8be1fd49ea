#pragma once

#include <map>
#include <string>

#include "stage/picture.h"
#include "stage/services.h"

namespace merrimix {

/// Colours by name ("main") or by the colour that they replace ("#ff0000").
using Colours = std::map<std::string, std::string>;

/// The drawings that the build has pressed into each folder's "drawings.pack".
class Drawings {
public:
    /// Adds a folder's drawings behind those that are there. False where the folder has a library but
    /// its pack is missing or damaged, which is told.
    bool add(const Files& files, const std::string& folder);

    /// None if there is no such drawing. `palette` is asked for the named colours that `colours` lacks.
    DrawingPtr find(const std::string& name, const Colours& colours, const Colours& palette);

    std::vector<std::string> names() const;

    /// The named colours of a style such as "--main:#f00; --trim:#fff".
    static Colours declared(std::string style);
    /// Fills in each `var(--name)`, `var(--name-shade)` and `var(--name-light)`, and swaps plain colours.
    static std::string coloured(const std::string& svg, const Colours& colours);
    /// The body as a whole document.
    static std::string document(const Rect& viewBox, const std::string& body);

private:
    struct Source {
        Rect box;
        Colours colours;
        std::string body;
    };
    std::map<std::string, Source> sources_;
    std::map<std::string, std::map<Colours, DrawingPtr>, std::less<>> made_;  ///< by name and colours
};

}  // namespace merrimix
