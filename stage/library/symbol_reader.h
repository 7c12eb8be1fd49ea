#pragma once

#include "stage/library/library.h"

namespace merrimix {

/// Turns the nodes of a library's files into symbols.
class SymbolReader {
public:
    explicit SymbolReader(Library& library) : library_(library) {}

    /// The top-level symbol of that name.
    std::shared_ptr<const Symbol> readNamed(const Value& name);
    std::shared_ptr<const Symbol> readAlone(const Value& node);

private:
    /// The node with the symbol that it builds on, if any, spelled out under it.
    Value expanded(const Value& node);
    std::shared_ptr<Symbol> read(const Value& node);
    void checkKeys(const Value& node, const LookKind* look) const;
    void readTimeline(const Value& node, const std::vector<Value>& poses, Symbol& symbol) const;
    void readChildren(const Value& node, const std::vector<Value>& poses, Symbol& symbol);
    Placement& addChild(const Value& node, Symbol& parent);
    void readFraming(const Value& node, Symbol& symbol);
    /// Marks set on what `box` holds, as a finger on a picture, that keep the size of the marks around it
    /// however the picture is fitted: each stands `at` a point of the picture, or where it gives none at its
    /// `spot`, the part of the box's width and height from its top left ([0.5, 0.5] is the middle).
    void addPins(const Value& pins, const Rect& box, double scale, Symbol& symbol);
    void bindScript(const Value& node, Symbol& symbol);

    Library& library_;
    int depth_ = 0;
};

}  // namespace merrimix
