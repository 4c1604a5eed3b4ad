/*
 * Loads an SVG file and finds its size and border by searching the text of the root tag, without
 * parsing the XML. The bytes are checked before they are searched, and a file without a positive
 * size is a fault.
 */
#include "engine/canvas/sprite.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace engine {
namespace {

/// A number that the file's outermost element gives.
std::optional<float> rootAttribute(std::string_view svg, const std::string& name) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    // Ends at the first `>`, so the attributes of inner elements do not count.
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    // The leading space keeps `width` from matching inside `stroke-width`. It also means that the
    // attribute must follow a space and use double quotes.
    const std::string opening = " " + name + "=\"";
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = tag.substr(at + opening.size());
    return parseFloat(rest.substr(0, rest.find('"')));
}

}  // namespace

std::shared_ptr<Sprite> Sprite::load(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->svg = content().readBytes(path + ".svg");
    // The rasteriser would take other bytes, and draw something other than what was meant.
    if (const auto line = lineNotInUtf8(sprite->svg)) fault(fmt::format("{}.svg:{}: expected UTF-8 text", path, *line));
    sprite->size = {rootAttribute(sprite->svg, "width").value_or(0), rootAttribute(sprite->svg, "height").value_or(0)};
    if (sprite->size.x <= 0 || sprite->size.y <= 0) fault(path + ".svg: expected <svg> with a plain width and height");
    // The border is optional, and its one number serves for all four edges.
    const Vec2 border(rootAttribute(sprite->svg, "data-border").value_or(0));
    sprite->border = {border, border};
    return sprite;
}

}  // namespace engine
