// Screen-space 2D drawing for the UI: the toolkit fills the list during the frame, the renderer draws
// it over the world in list order. Coordinates are screen pixels with the origin at the bottom left.
#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/MathTypes.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct ScreenRect {
    float x = 0, y = 0; // bottom-left corner
    float width = 0, height = 0;
    bool Contains(Vector2 point) const;
    ScreenRect Intersect(const ScreenRect& other) const; // empty (zero size) when they do not overlap
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A filled rectangle, optionally textured and 9-sliced.
struct OverlayRect {
    ScreenRect rect;
    Color color;
    // Empty = plain colour; "Circle" = built-in round disc; otherwise a PNG under content/ given
    // without extension ("ui/button"). A missing file draws the plain colour and warns once.
    std::string sprite;
    // 9-slice borders in screen pixels (left, bottom, right, top): corners keep their size, edges
    // and centre stretch. Zero = the whole texture stretches.
    Vector4 border{0, 0, 0, 0};
    float rotation = 0;        // degrees, counter-clockwise around the pivot
    Vector2 pivot{0.5f, 0.5f}; // rotation centre, as a fraction of the rect
};

// Text laid out inside a rect. With richText, <color=#RRGGBB[AA]>…</color> and <b>…</b> are
// interpreted (nesting allowed); any other '<' is ordinary text.
struct OverlayText {
    ScreenRect rect;
    std::string text;
    float fontSize = 14; // pixels; lines are 1.2 × fontSize apart
    Color color;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool bold = false;
    bool richText = false;
    bool wrap = false; // break lines at spaces to fit rect.width; '\n' always breaks
};

// Later commands are clipped to the rect (intersected with the clip already in force) until PopClip.
struct OverlayPushClip {
    ScreenRect rect;
};
struct OverlayPopClip {};

using OverlayCommand = std::variant<OverlayRect, OverlayText, OverlayPushClip, OverlayPopClip>;

class OverlayDrawList {
  public:
    void AddRect(const OverlayRect& rect) { commands_.emplace_back(rect); }
    void AddText(const OverlayText& text) { commands_.emplace_back(text); }
    void PushClip(const ScreenRect& rect) { commands_.emplace_back(OverlayPushClip{rect}); }
    void PopClip() { commands_.emplace_back(OverlayPopClip{}); }
    void Clear() { commands_.clear(); }
    const std::vector<OverlayCommand>& commands() const { return commands_; }

  private:
    std::vector<OverlayCommand> commands_;
};

} // namespace engine

ENGINE_ENUM(engine::HorizontalAlign, Left, Center, Right)

ENGINE_ENUM(engine::VerticalAlign, Top, Middle, Bottom)
