#pragma once

#include <span>

#include "stage/library/library.h"

namespace merrimix::puppet {

/// The index of a word among `names`; it fails with the list if the word is not there.
std::size_t choice(const Value& word, std::span<const std::string_view> names);

/// A library, seen in one person's colours.
class Wardrobe {
public:
    explicit Wardrobe(Library& library) : library_(&library) {}

    /// The same with `colours` on top. A colour may be given as the name of one that is already there.
    Wardrobe in(const Value& colours) const;

    /// What stands under "kind.name", which may be another's name. It fails at `name` if nothing does.
    const Value& definition(const std::string& kind, const Value& name) const;
    DrawingPtr drawing(const Value& name) const { return library_->drawingIn(name, chosen()); }
    /// None if there is no such drawing.
    DrawingPtr find(const std::string& name) const { return library_->findDrawingIn(name, chosen()); }
    /// A drawing whose colour "main" is the person's colour of that name.
    DrawingPtr plain(const Value& name, const std::string& colour) const;
    Library& library() const { return *library_; }

private:
    /// The colours as the library draws in them, worked out once for all that this wardrobe draws.
    const Colours& chosen() const;

    Library* library_;
    Value colours_;
    mutable std::shared_ptr<const Colours> chosen_;
};

}  // namespace merrimix::puppet
