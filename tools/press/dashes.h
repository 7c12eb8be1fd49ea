#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace merrimix {

/// The rasteriser strokes the last dash of a dashed line with the directions of whatever it drew
/// before, which can throw a streak across the whole picture. So dashes are cut out here, each one a
/// piece of a plain path, and no dash pattern reaches it.
///
/// Replaces `shape` (a path, line, polyline, polygon, rect, circle or ellipse) by a plain `<path>` of
/// its dashes under `pattern` and `offset`; a filled shape keeps its fill in a copy of its own
/// without the stroke. Throws std::runtime_error for a dashed arc, which is not cut.
void cutDashes(pugi::xml_node shape, std::string_view pattern, std::string_view offset);

/// Whether a value of stroke-dasharray asks for dashes at all.
bool isDashed(std::string_view pattern);

}  // namespace merrimix
