#include "stage/library/drawings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "stage/log.h"

namespace merrimix {
namespace {

constexpr std::string_view kVariable = "var(--";

struct Tone {
    std::string_view suffix;
    Colour towards;
    double share;
};
constexpr Tone kTones[] = {{"-shade", {0x50, 0x20, 0x40}, 0.2}, {"-light", kWhite, 0.35}};

std::string toned(const std::string& value, const Tone& tone) {
    // A colour that is handed on under another name takes its tone along.
    if (value.starts_with(kVariable))
        return value.substr(0, value.size() - 1).append(tone.suffix).append(")");
    const auto colour = Colour::parse(value);
    if (!colour) return value;
    const auto channel = [&](int from, int to) {
        return static_cast<std::uint8_t>(mix<double>(from, to, tone.share));
    };
    return Colour{channel(colour->r, tone.towards.r), channel(colour->g, tone.towards.g),
                  channel(colour->b, tone.towards.b)}
        .hex();
}

std::optional<std::string> lookUp(const std::string& name, const Colours& colours) {
    if (const auto found = colours.find(name); found != colours.end()) return found->second;
    for (const Tone& tone : kTones)
        if (name.ends_with(tone.suffix))
            if (const auto plain = lookUp(name.substr(0, name.size() - tone.suffix.size()), colours))
                return toned(*plain, tone);
    return {};
}

/// What the build presses: markup on one line. A damaged pack has text or bytes of any kind.
bool isMarkup(std::string_view body) {
    return body.starts_with('<') && body.ends_with('>') &&
           std::ranges::none_of(body, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

/// Drawings are a few hundred points across. A box of no size, or far larger than the stage, is
/// damage, which would otherwise show as nothing or as a speck without a word.
bool isSane(const Rect& box) {
    constexpr double kLargest = 4000;
    const auto within = [](double value) { return std::isfinite(value) && std::abs(value) <= kLargest; };
    return within(box.x) && within(box.y) && within(box.width) && within(box.height) && box.width > 0 &&
           box.height > 0;
}

/// A line of a pack: its name, box, colours and body.
struct Line {
    std::string_view name;
    Rect box;
    std::string_view style, body;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// Skips the blanks before a word, as a stream does, and takes the word.
std::string_view word(std::string_view& rest) {
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    std::size_t length = 0;
    while (length < rest.size() && !isBlank(rest[length])) ++length;
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(length);
    return taken;
}

/// A number after blanks, as a stream reads one: a sign of either kind, digits, a point and an exponent.
std::optional<double> number(std::string_view& rest) {
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    std::string_view digits = rest;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.starts_with('-') && digits.data() != rest.data()) return std::nullopt;
    double value = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (fault != std::errc() || end == digits.data() ||
        std::isalpha(static_cast<unsigned char>(digits.front())))
        return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return value;
}

/// The fields of a line, each up to the tab after it, where it has them all.
std::optional<Line> cut(std::string_view rest) {
    Line line;
    line.name = word(rest);
    if (line.name.empty()) return std::nullopt;
    for (double Rect::*side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height}) {
        const std::optional<double> value = number(rest);
        if (!value) return std::nullopt;
        line.box.*side = *value;
    }
    if (rest.empty()) return std::nullopt;
    rest.remove_prefix(1);  // the tab after the box
    const std::size_t tab = rest.find('\t');
    if (tab == rest.npos) return std::nullopt;
    line.style = rest.substr(0, tab);
    line.body = rest.substr(tab + 1);
    if (line.body.empty()) return std::nullopt;
    return line;
}

}  // namespace

// A pack has a line for each drawing: its name, box, colours and body, with tabs between. A damaged
// pack is told once, by its first damaged line.
bool Drawings::add(const Files& files, const std::string& folder) {
    const std::string path = folder + "/drawings.pack";
    const auto pack = files.read(path);
    if (!pack) {
        if (files.list(folder + "/library").empty()) return true;
        logError("there is no " + path + ", so none of the drawings of " + folder + " can be shown");
        return false;
    }
    // Read where it lies, each body copied once: the pack is read as a game opens, which a tap waits for.
    const std::string_view text = *pack;
    int number = 0, damaged = 0;
    std::string firstDamaged;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        const std::optional<Line> fields = cut(line);
        if (!fields || !isMarkup(fields->body) || !isSane(fields->box)) {
            if (damaged++ == 0) firstDamaged = path + ":" + std::to_string(number);
            continue;
        }
        sources_.try_emplace(
            std::string(fields->name),
            Source{fields->box, declared(std::string(fields->style)), std::string(fields->body)});
    }
    if (damaged > 0)
        logError(firstDamaged + ": expected a name, a box, colours and a drawing" +
                 (damaged > 1 ? ", as on " + std::to_string(damaged - 1) + " more lines of the pack" : ""));
    return damaged == 0;
}

DrawingPtr Drawings::find(const std::string& name, const Colours& colours, const Colours& palette) {
    const auto source = sources_.find(name);
    if (source == sources_.end()) return nullptr;
    auto& inColours = made_[name];
    if (const auto found = inColours.find(colours); found != inColours.end()) return found->second;
    DrawingPtr& made = inColours[colours];
    {
        Colours all = colours;
        all.insert(palette.begin(), palette.end());
        all.insert(source->second.colours.begin(), source->second.colours.end());
        Drawing drawing{name, source->second.box, {}};
        drawing.svg = document(drawing.viewBox(), coloured(source->second.body, all));
        made = std::make_shared<const Drawing>(std::move(drawing));
    }
    return made;
}

std::vector<std::string> Drawings::names() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : sources_) names.push_back(name);
    return names;
}

Colours Drawings::declared(std::string style) {
    std::erase(style, ' ');
    Colours colours;
    std::istringstream declarations(style);
    for (std::string one; std::getline(declarations, one, ';');)
        if (const auto colon = one.find(':'); one.starts_with("--") && colon != one.npos)
            colours[one.substr(2, colon - 2)] = one.substr(colon + 1);
    return colours;
}

std::string Drawings::coloured(const std::string& svg, const Colours& colours) {
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = 0; at < svg.size(); ++at) {
        std::size_t end = at;
        std::optional<std::string> colour;
        if (svg[at] == 'v' && std::string_view(svg).substr(at).starts_with(kVariable)) {
            end = std::min(svg.find(')', at), svg.size() - 1) + 1;
            colour = lookUp(svg.substr(at + kVariable.size(), end - 1 - at - kVariable.size()), colours);
        } else if (svg[at] == '#') {
            end = std::min(svg.find_first_not_of("0123456789abcdefABCDEF", at + 1), svg.size());
            std::string plain = svg.substr(at, end - at);
            std::ranges::transform(plain, plain.begin(), [](unsigned char c) { return std::tolower(c); });
            colour = lookUp(plain, colours);
        }
        if (!colour) continue;
        result.append(svg, done, at - done).append(*colour);
        done = end;
        at = end - 1;
    }
    return result.append(svg, done);
}

std::string Drawings::document(const Rect& viewBox, const std::string& body) {
    std::ostringstream text;
    text << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << viewBox.width << R"(" height=")"
         << viewBox.height << R"(" viewBox="0 0 )" << viewBox.width << ' ' << viewBox.height
         << R"("><g transform="translate()" << -viewBox.x << ' ' << -viewBox.y << ")\">" << body
         << "</g></svg>";
    return text.str();
}

}  // namespace merrimix
