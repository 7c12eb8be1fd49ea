#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace merrimix {

/// The drawings of some SVG sheets and of the stock set, each of which can be made to stand alone.
/// Faults are thrown as std::runtime_error, with file and line.
class Sheets {
public:
    explicit Sheets(std::filesystem::path stockSet) : stockPath_(std::move(stockSet)) {}

    /// Reads the sheets of a folder and answers with their drawings' names. Of two drawings with one
    /// name in different folders, the first one read stands.
    std::vector<std::string> addFolder(const std::filesystem::path& folder);

    struct Flat {
        std::string origin;
        std::string style;  ///< declares the drawing's own colours
        std::string body;   ///< one line of SVG that refers to nothing outside itself
    };
    /// `wantedAt` is where a missing drawing is reported.
    Flat flatten(const std::string& name, const std::string& wantedAt);

private:
    struct Sheet {
        std::string path, text;
        pugi::xml_document document;

        std::string where(pugi::xml_node node) const;
    };
    struct Source {
        const Sheet* sheet;
        pugi::xml_node node;
    };

    const Source& source(const std::string& name, const std::string& wantedAt);
    void addStock(const std::string& name, const std::string& wantedAt);
    void copy(const Sheet& sheet, pugi::xml_node from, pugi::xml_node into);
    void copyUse(const Sheet& sheet, pugi::xml_node use, pugi::xml_node into);
    std::string copyGradient(const Sheet& sheet, const std::string& id, pugi::xml_node user,
                             pugi::xml_node into);

    std::filesystem::path stockPath_;
    std::string stock_;
    std::deque<Sheet> sheets_;
    std::map<std::string, Source> sources_;
    int gradients_ = 0;
    int depth_ = 0;
    std::string dashes_, dashOffset_;  // the pattern that the shapes being copied inherit
};

std::string readFile(const std::filesystem::path& path);

}  // namespace merrimix
