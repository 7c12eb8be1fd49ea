/*
 * Indexes the drawings of SVG sheets by id and rebuilds any of them as a body that stands alone.
 * flatten looks a drawing up and has copy rebuild it node by node; copy calls copyUse for links,
 * which may come back to flatten, and copyGradient for paints. The inherited dash pattern and the
 * nesting depth are members, so they carry through this recursion, and an instance serves one
 * thread at a time. Stock drawings join the index when they are first asked for.
 */
#include "tools/press/sheets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "stage/library/drawings.h"
#include "tools/press/dashes.h"
#include "tools/press/ink.h"

namespace merrimix {
namespace {

// Begins the names of stock drawings and also the `path` of their sheets, by which copy recognises
// them.
constexpr std::string_view kStockPrefix = "noto-";

bool among(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// Searches the whole document at any depth; the node is null if nothing matches.
pugi::xml_node byId(const pugi::xml_document& document, const std::string& id) {
    return document.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

/// The name after the "#" of a node's link, or "".
std::string linkOf(pugi::xml_node node) {
    // A plain href goes before xlink:href.
    const std::string link = node.attribute("href").as_string(node.attribute("xlink:href").value());
    return link.empty() ? link : link.substr(1);
}

// The raw format adds no line breaks or indentation, which keeps a body on one line of the pack.
std::string serialised(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::string Sheets::Sheet::where(pugi::xml_node node) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(node.offset_debug(), 0, std::ssize(text));
    return path + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
}

std::vector<std::string> Sheets::addFolder(const std::filesystem::path& folder) {
    // A directory is listed in no particular order; the set sorts the paths, so that results do
    // not depend on it.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".svg") paths.insert(entry.path());

    std::vector<std::string> names;
    for (const auto& path : paths) {
        // Sources point at their sheets, and a deque leaves its elements in place when it grows at
        // the end.
        Sheet& sheet = sheets_.emplace_back();
        sheet.path = path.string();
        sheet.text = readFile(path);
        if (const auto result = sheet.document.load_string(sheet.text.c_str()); !result) {
            const auto line = 1 + std::count(sheet.text.begin(), sheet.text.begin() + result.offset, '\n');
            throw std::runtime_error(sheet.path + ":" + std::to_string(line) +
                                     ": expected XML: " + result.description());
        }
        // Only direct children of the root are drawings; a deeper id can be reached only by a link
        // within its sheet.
        for (const pugi::xml_node node : sheet.document.child("svg").children()) {
            const std::string name = node.attribute("id").value();
            if (among(node.name(), {"defs", "linearGradient", "radialGradient"})) continue;
            if (name.empty()) throw std::runtime_error(sheet.where(node) + ": expected an id");
            // `names` holds this folder's drawings alone, so a name may recur in another folder
            // but not in the same one.
            if (std::ranges::count(names, name) > 0) {
                const Source& first = sources_.at(name);
                throw std::runtime_error(sheet.where(node) + ": \"" + name + "\" is taken, at " +
                                         first.sheet->where(first.node));
            }
            names.push_back(name);
            sources_.try_emplace(name, Source{&sheet, node});
        }
    }
    return names;
}

const Sheets::Source& Sheets::source(const std::string& name, const std::string& wantedAt) {
    // addStock returns without adding anything if the set lacks the name, hence the second look
    // below.
    if (!sources_.contains(name) && name.starts_with(kStockPrefix)) addStock(name, wantedAt);
    if (!sources_.contains(name))
        throw std::runtime_error(wantedAt + ": there is no drawing \"" + name + "\"");
    return sources_.at(name);
}

// The set is one very large JSON file, of which only a few bodies are wanted: they are searched for.
void Sheets::addStock(const std::string& name, const std::string& wantedAt) {
    // Read at the first stock name and kept for the later ones.
    if (stock_.empty()) stock_ = readFile(stockPath_);
    // For "noto-cat" this looks for the key "cat" with its opening brace.
    const std::string key = '"' + name.substr(kStockPrefix.size()) + "\": {";
    const auto entry =
        std::search(stock_.begin(), stock_.end(), std::boyer_moore_horspool_searcher(key.begin(), key.end()));
    constexpr std::string_view kBody = R"("body": ")";
    const auto start = static_cast<std::size_t>(entry - stock_.begin());
    const auto bodyAt = stock_.find(kBody, start);
    // A closing brace ahead of the body means that the body belongs to a later entry.
    if (bodyAt == stock_.npos || stock_.find('}', start) < bodyAt) return;
    std::string body;
    // A backslash is dropped and the character after it taken as it stands, so an escaped quote
    // does not end the body.
    for (auto at = bodyAt + kBody.size(); stock_[at] != '"'; ++at)
        body += stock_[stock_[at] == '\\' ? ++at : at];

    Sheet& sheet = sheets_.emplace_back();
    sheet.path = name;
    sheet.document.load_string(("<g>" + body + "</g>").c_str());
    pugi::xml_node group = sheet.document.first_child();
    // Entered before measuring, because flatten finds the drawing through source, which would
    // otherwise come back here.
    sources_[name] = {&sheet, group};

    // Measured while it has no transform yet, then scaled to 100 on its longer side, with the
    // middle of its bottom edge at the origin. A box from 14,14 to 114,214 gives scale(0.5)
    // translate(-64 -214); the translation applies first. Later copies carry the transform, as the
    // indexed node is this same group.
    const Rect box = inkBox(flatten(name, wantedAt).body);
    std::ostringstream standing;
    standing << "scale(" << 100 / std::max(box.width, box.height) << ") translate(" << -box.centre().x << ' '
             << -box.bottom() << ')';
    group.append_attribute("transform") = standing.str().c_str();
}

Sheets::Flat Sheets::flatten(const std::string& name, const std::string& wantedAt) {
    // Counts nested calls, together with those of copyUse, so a drawing that leads back to itself
    // ends in an error instead of endless recursion.
    if (++depth_ > 20) throw std::runtime_error(wantedAt + ": \"" + name + "\" contains itself");
    const auto [sheet, node] = source(name, wantedAt);
    pugi::xml_document flat;
    copy(*sheet, node, flat.append_child("g"));
    --depth_;
    return {sheet->where(node), node.attribute("style").value(), serialised(flat)};
}

// Appends a cleaned copy of `from` and its children to `into`. Definitions are left out here, and
// a gradient is brought in only where a shape refers to it.
void Sheets::copy(const Sheet& sheet, pugi::xml_node from, pugi::xml_node into) {
    const std::string_view tag = from.name();
    if (from.type() != pugi::node_element || among(tag, {"defs", "linearGradient", "radialGradient"})) return;
    if (!among(tag, {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"})) {
        if (sheet.path.starts_with(kStockPrefix)) return;  // a clip path or a filter: it does without
        throw std::runtime_error(sheet.where(from) + ": expected a plain shape, not <" + from.name() + ">");
    }
    // Dash patterns are inherited, and cut out of each shape that they reach.
    const auto [outerDashes, outerOffset] = std::pair(dashes_, dashOffset_);
    // A node's own pattern replaces the inherited one for all below it; "none" turns dashes off
    // there.
    if (const auto pattern = from.attribute("stroke-dasharray")) dashes_ = pattern.value();
    if (const auto offset = from.attribute("stroke-dashoffset")) dashOffset_ = offset.value();

    // Gathered before the node is made, because copyGradient appends to `into` and its gradient
    // has to come ahead of the node.
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const pugi::xml_attribute attribute : from.attributes()) {
        std::string value = attribute.value();
        if (among(attribute.name(), {"id", "href", "xlink:href", "clip-path", "mask", "filter",
                                     "stroke-dasharray", "stroke-dashoffset"}) ||
            value.starts_with("--"))
            continue;
        // Cuts the id out of the reference: "url(#sky)" has 9 characters, and the 3 from position
        // 5 are "sky".
        if (value.starts_with("url(#"))
            value = copyGradient(sheet, value.substr(5, value.size() - 6), from, into);
        attributes.emplace_back(attribute.name(), value);
    }
    pugi::xml_node made = into.append_child(tag == "use" ? "g" : from.name());
    for (const auto& [name, value] : attributes) made.append_attribute(name.c_str()) = value.c_str();
    if (tag == "use") copyUse(sheet, from, made);
    for (const pugi::xml_node child : from.children()) copy(sheet, child, made);
    // Groups only hand the pattern down. This comes after the children, since cutDashes may remove
    // `made`.
    if (tag != "g" && tag != "use" && isDashed(dashes_)) {
        try {
            cutDashes(made, dashes_, dashOffset_);
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(sheet.where(from) + ": " + fault.what());
        }
    }
    // Gives the siblings that follow the pattern of their parent again.
    std::tie(dashes_, dashOffset_) = std::pair(outerDashes, outerOffset);
}

// Puts what the link names inside a group shifted by the link's x and y, in the colours declared
// by the link and the drawing.
void Sheets::copyUse(const Sheet& sheet, pugi::xml_node use, pugi::xml_node into) {
    const std::string shift = std::string("translate(") + use.attribute("x").as_string("0") + " " +
                              use.attribute("y").as_string("0") + ")";
    pugi::xml_node group = into.append_child("g");
    group.append_attribute("transform") = shift.c_str();

    const std::string name = linkOf(use);
    Flat used;
    // An id below the top level is not in `sources_`, so it is copied straight from this sheet.
    // Top-level and unknown names go through flatten, which reports a missing one at the link.
    if (const pugi::xml_node local = byId(sheet.document, name);
        local && local.parent() != sheet.document.child("svg")) {
        if (++depth_ > 20) throw std::runtime_error(sheet.where(use) + ": \"" + name + "\" contains itself");
        // A document of its own, because the colours are applied to text before the result is
        // parsed into the group.
        pugi::xml_document flat;
        copy(sheet, local, flat.append_child("g"));
        used = {{}, local.attribute("style").value(), serialised(flat)};
        --depth_;
    } else {
        used = flatten(name, sheet.where(use));
    }
    Colours colours = Drawings::declared(use.attribute("style").value());
    colours.merge(Drawings::declared(used.style));
    const std::string body = Drawings::coloured(used.body, colours);
    group.append_buffer(body.data(), body.size());
}

// The rasteriser wants a gradient before its use; and each copy may end up in colours of its own.
std::string Sheets::copyGradient(const Sheet& sheet, const std::string& id, pugi::xml_node user,
                                 pugi::xml_node into) {
    const pugi::xml_node gradient = byId(sheet.document, id);
    if (!gradient)
        throw std::runtime_error(sheet.where(user) + ": this sheet has no gradient \"" + id + "\"");
    pugi::xml_node made = into.append_copy(gradient);
    // The counter runs on over all the drawings, so no two copies share an id.
    const std::string newId = "grad" + std::to_string(++gradients_);
    made.attribute("id") = newId.c_str();
    // A gradient without stops of its own borrows those of the gradient that it links to.
    if (const std::string base = linkOf(gradient); !base.empty() && !made.first_child())
        for (const pugi::xml_node stop : byId(sheet.document, base).children()) made.append_copy(stop);
    return "url(#" + newId + ")";
}

}  // namespace merrimix
