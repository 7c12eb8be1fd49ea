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
    void bindScript(const Value& node, Symbol& symbol);

    Library& library_;
    int depth_ = 0;
};

}  // namespace merrimix
