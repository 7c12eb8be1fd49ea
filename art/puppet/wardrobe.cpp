/*
 * Resolves the names and colours that one person's clothes are drawn with. Laying colours on top
 * gives a new wardrobe, whose library colours are worked out when a drawing first needs them. A
 * word that cannot be resolved fails through its own `Value`.
 */
#include "art/puppet/wardrobe.h"

#include <algorithm>

namespace merrimix::puppet {

std::size_t choice(const Value& word, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, word.text());
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    std::string expected = "one of";
    for (const std::string_view name : names)
        expected.append(name == names.front() ? " " : ", ").append(name);
    word.fail(expected);
}

Wardrobe Wardrobe::in(const Value& colours) const {
    // Most things worn bring no colours of their own, and keep the colours already worked out.
    if (colours.entries().empty()) return *this;
    Wardrobe result = *this;
    // The copy shares the old cache; kept, it would go on drawing in the old colours.
    result.chosen_.reset();
    for (const Value& colour : colours.entries()) {
        // Looked up in the result, so an entry can also name a colour set earlier in this loop.
        const Value known = result.colours_[colour.text()];
        result.colours_.set(colour.key(), known ? known : colour);
    }
    return result;
}

const Value& Wardrobe::definition(const std::string& kind, const Value& name) const {
    const Value& found = library_->definition(kind + "." + name.text());
    if (!found) name.fail("a name that a library has as " + kind + ".NAME");
    // Only one step is followed: a name that leads to another name fails below.
    const Value& meant = found.isWord() ? library_->definition(kind + "." + found.text()) : found;
    if (!meant.isMap()) found.fail("a map, or the name of another " + kind);
    return meant;
}

const Colours& Wardrobe::chosen() const {
    if (!chosen_) chosen_ = std::make_shared<const Colours>(library_->chosenColours(colours_));
    return *chosen_;
}

DrawingPtr Wardrobe::plain(const Value& name, const std::string& colour) const {
    if (!colours_[colour]) name.fail("a person with a colour for " + colour);
    return library_->drawingIn(name, {{"main", chosen().at(colour)}});
}

}  // namespace merrimix::puppet
