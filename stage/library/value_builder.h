#pragma once

// How library text becomes values: one builder, fed by either of two readers of YAML.

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/mark.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/library/value.h"

namespace merrimix {

/// Builds values straight from the parser's events.
struct ValueBuilder : YAML::EventHandler {
    std::shared_ptr<const std::string> file;
    int firstLine = 1;
    Value result;
    std::size_t most = Value::kMostNodes;
    std::size_t made = 0;

    struct Open {
        Value value;
        YAML::anchor_t anchor;
        std::size_t madeBefore;
        std::optional<std::string> key = {};
    };
    std::vector<Open> open;
    struct Anchored {
        Value value;
        std::size_t nodes = 0;
    };
    std::map<YAML::anchor_t, Anchored> anchors;

    /// Counts `nodes` more values, an alias as all that it stands for.
    void count(std::size_t nodes, const YAML::Mark& mark) {
        made += nodes;
        if (made > most)
            throw LibraryError(*file + ":" + std::to_string(firstLine + mark.line) + ": expected at most " +
                               std::to_string(most) + " values in the file once its aliases are filled in");
    }

    Value make(Value::Kind kind, const YAML::Mark& mark, std::string text = {}) const {
        Value value;
        value.kind_ = kind;
        value.text_ = std::move(text);
        value.file_ = file;
        value.line_ = firstLine + mark.line;
        return value;
    }

    void add(Value value, YAML::anchor_t anchor, std::size_t nodes = 1) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = {value, nodes};
        if (open.empty()) {
            result = std::move(value);
            return;
        }
        Open& top = open.back();
        if (top.value.isList()) {
            top.value.items_.push_back(std::move(value));
        } else if (top.key) {
            top.value.set(*std::exchange(top.key, {}), std::move(value));
        } else {
            if (top.value.has(value.text()))
                value.fail("each key once, not a second \"" + value.text() + "\"");
            top.key = value.text();
        }
    }

    void close() {
        Open top = std::move(open.back());
        open.pop_back();
        add(std::move(top.value), top.anchor, made - top.madeBefore);
    }

    using Mark = const YAML::Mark&;
    using Tag = const std::string&;
    void OnDocumentStart(Mark) override {}
    void OnDocumentEnd() override {}
    void OnNull(Mark mark, YAML::anchor_t anchor) override {
        count(1, mark);
        add(make(Value::Kind::Nothing, mark), anchor);
    }
    void OnAlias(Mark mark, YAML::anchor_t anchor) override {
        const Anchored& anchored = anchors[anchor];
        count(anchored.nodes, mark);
        add(anchored.value, YAML::NullAnchor, anchored.nodes);
    }
    void OnScalar(Mark mark, Tag, YAML::anchor_t anchor, const std::string& text) override {
        count(1, mark);
        add(make(Value::Kind::Word, mark, text), anchor);
    }
    void OnSequenceStart(Mark mark, Tag, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
        count(1, mark);
        open.push_back({make(Value::Kind::List, mark), anchor, made - 1});
    }
    void OnMapStart(Mark mark, Tag, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
        count(1, mark);
        open.push_back({make(Value::Kind::Map, mark), anchor, made - 1});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }
};

/// Reads with the quick reader (stage/library/quick_yaml.h), or gives nothing where that one cannot
/// read the text, or where the text is at fault.
std::optional<Value> parseQuickly(std::string_view yaml, const std::string& file, int firstLine = 1,
                                  std::size_t most = Value::kMostNodes, std::size_t* made = nullptr);

/// Reads with the full YAML reader, which tells what is wrong with a text at fault.
Value parseFully(const std::string& yaml, const std::string& file, int firstLine = 1,
                 std::size_t most = Value::kMostNodes, std::size_t* made = nullptr);

}  // namespace merrimix
