/*
 * Turns an overlay command list into textured quads and draws them in as few calls as list order
 * allows. Gather resets the frame state, then walks the commands: rectangles and texts append
 * quads to a shared vertex stream, while clip commands change the stack whose top applies to what
 * follows. After each rectangle or text, Close assigns the new vertices to a run of one texture
 * and clip. Submit uploads the stream once and draws the runs in order, so it must follow the
 * Gather whose size and runs it uses.
 */
#include "engine/render/OverlayRenderer.h"

#include "engine/render/FontFace.h"
#include "engine/render/TextBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

constexpr int kMaxTextPixels = 400;

// Exact float comparison is enough here: a clip that differs by a hair merely costs one more draw
// call.
bool SameRect(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Shrinks a pair of opposite 9-slice borders that together would not fit the size.
void FitBorders(float& low, float& high, float size) {
    // Both borders shrink by one factor, so their proportion stays: 30 and 10 in a size of 20 have
    // a total of 40 and become 15 and 5.
    float total = low + high;
    if (total > size && total > 0) {
        low *= size / total;
        high *= size / total;
    }
}

} // namespace

OverlayRenderer::OverlayRenderer(GlProgram& meshProgram, TextureCache& textures, GlyphAtlas& atlas)
    : program_(meshProgram), textures_(textures), atlas_(atlas) {}

void OverlayRenderer::Gather(const OverlayDrawList& list, int width, int height) {
    width_ = width;
    height_ = height;
    stream_.Clear();
    runs_.clear();
    runStart_ = 0;
    // The whole screen is the bottom of the clip stack, so Close can read the top at any time.
    clips_.assign(1, ScreenRect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    for (const OverlayCommand& command : list.commands())
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                // A pushed clip is cut to the one around it, so nested clips can only narrow. The
                // last branch is the pop, which leaves the screen rectangle in place even when the
                // list pops more often than it pushes.
                if constexpr (std::is_same_v<T, OverlayRect>)
                    AddRect(c);
                else if constexpr (std::is_same_v<T, OverlayText>)
                    AddText(c);
                else if constexpr (std::is_same_v<T, OverlayPushClip>)
                    clips_.push_back(clips_.back().Intersect(c.rect));
                else if (clips_.size() > 1)
                    clips_.pop_back();
            },
            command);
}

void OverlayRenderer::Submit() {
    if (runs_.empty()) return;
    stream_.Upload();

    Matrix4 projection =
        glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1.0f, 1.0f);
    // Every vertex on the near plane: depth 0 passes the LEQUAL test against anything drawn.
    projection[2][2] = 0;
    projection[3][2] = -1;
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program_.Uniform("u_texture"), 0);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 × 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glBindSampler(0, textures_.Sampler(false));
    for (const Run& run : runs_) {
        const ScreenRect& c = run.clip;
        glScissor(static_cast<GLint>(std::floor(c.x)), static_cast<GLint>(std::floor(c.y)),
                  static_cast<GLsizei>(std::ceil(c.width)), static_cast<GLsizei>(std::ceil(c.height)));
        glBindTexture(GL_TEXTURE_2D, run.texture);
        stream_.Draw(run.first, run.count);
    }
    // Scissor and depth mask also limit glClear, so both go back to their defaults before anything
    // else draws. Blending stays on.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Takes the vertices added since runStart_. They extend the last run when texture and clip match,
// or else open a new one; only the last run is tried, as joining an earlier one would break list
// order. With a last run of 0 to 12 and a stream size of 18, a match makes its count 18. Nothing
// added, as for text without visible glyphs, leaves the runs alone.
void OverlayRenderer::Close(GLuint texture) {
    GLsizei count = stream_.size() - runStart_;
    if (count <= 0) return;
    const ScreenRect& clip = clips_.back();
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (last.texture == texture && SameRect(last.clip, clip) && last.first + last.count == runStart_) {
            last.count += count;
            runStart_ = stream_.size();
            return;
        }
    }
    runs_.push_back({runStart_, count, texture, clip});
    runStart_ = stream_.size();
}

void OverlayRenderer::AddRect(const OverlayRect& r) {
    const ScreenRect& box = r.rect;
    if (r.color.a <= 0 || box.width <= 0 || box.height <= 0) return;
    // Where the picture's texels are: small ones and plain white in the atlas the text is in, so that a
    // run of them draws at once; larger ones in a texture of their own.
    GLuint texture = atlas_.texture();
    // Without a sprite all four texture coordinates stay on the white texel, so the quad shows the
    // plain colour.
    float u0 = atlas_.white().x, v0 = atlas_.white().y, u1 = u0, v1 = v0, tw = 1, th = 1;
    if (!r.sprite.empty()) {
        if (const AtlasPicture* p =
                atlas_.FindPicture(r.sprite, [&] { return TextureCache::Pixels(r.sprite); })) {
            u0 = p->u0, v0 = p->v0, u1 = p->u1, v1 = p->v1;
            tw = static_cast<float>(p->width), th = static_cast<float>(p->height);
        } else {
            const Texture& own = textures_.Picture(r.sprite);
            texture = own.id;
            u0 = v0 = 0, u1 = own.u1, v1 = own.v1;
            tw = static_cast<float>(own.width), th = static_cast<float>(own.height);
        }
    }
    // The pivot is a fraction of the box: (0.5, 0.5) in a box at (10, 20) of 100 × 40 is the point
    // (60, 40). Positive angles turn counterclockwise, as y points up.
    const Vector2 pivot(box.x + r.pivot.x * box.width, box.y + r.pivot.y * box.height);
    const float angle = glm::radians(r.rotation), cs = std::cos(angle), sn = std::sin(angle);
    auto place = [&](float x, float y) {
        Vector2 d(x - pivot.x, y - pivot.y);
        return Vector3(pivot.x + d.x * cs - d.y * sn, pivot.y + d.x * sn + d.y * cs, 0);
    };
    float left = r.border.x, bottom = r.border.y, right = r.border.z, top = r.border.w;
    FitBorders(left, right, box.width);
    FitBorders(bottom, top, box.height);
    // Cut lines across and up; without borders the middle cells are the whole rect.
    const float xs[4] = {box.x, box.x + left, box.x + box.width - right, box.x + box.width};
    const float ys[4] = {box.y, box.y + bottom, box.y + box.height - top, box.y + box.height};
    auto along = [](float from, float to, float t) { return from + (to - from) * t; };
    // The same cuts in texture space: a left border of 8 on a picture 32 texels wide lies a
    // quarter of the way from u0 to u1. Stopping at one half keeps opposite cuts from crossing.
    const float us[4] = {u0, along(u0, u1, std::min(left / tw, 0.5f)),
                         along(u0, u1, std::max(1 - right / tw, 0.5f)), u1};
    const float vs[4] = {v0, along(v0, v1, std::min(bottom / th, 0.5f)),
                         along(v0, v1, std::max(1 - top / th, 0.5f)), v1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // A border of zero gives its row or column no extent, so a rect without borders adds
            // just the middle quad.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            stream_.AddQuad({place(xs[col], ys[row]), place(xs[col + 1], ys[row]),
                             place(xs[col + 1], ys[row + 1]), place(xs[col], ys[row + 1])},
                            {Vector2(us[col], vs[row]), Vector2(us[col + 1], vs[row]),
                             Vector2(us[col + 1], vs[row + 1]), Vector2(us[col], vs[row + 1])},
                            r.color);
        }
    Close(texture);
}

void OverlayRenderer::AddText(const OverlayText& t) {
    if (t.text.empty() || t.color.a <= 0 || !FontFace::Regular()) return;
    // Glyphs are built at whole pixel sizes, so 15.6 becomes 16.
    const int pixels = std::clamp(static_cast<int>(std::lround(t.fontSize)), 1, kMaxTextPixels);
    const float size = static_cast<float>(pixels);
    std::vector<TextLine> lines =
        TextMetrics::Layout(t.text, size, t.color, t.bold, t.richText, t.wrap ? t.rect.width : 0);
    const float height = TextBuilder::BlockHeight(lines.size(), size);
    float top = t.rect.y + t.rect.height;
    // Middle leaves equal space above and below: a block 20 high in a rect from 100 to 150 has its
    // top at 135 and its bottom at 115.
    if (t.vertical == VerticalAlign::Middle) top = t.rect.y + (t.rect.height + height) * 0.5f;
    if (t.vertical == VerticalAlign::Bottom) top = t.rect.y + height;
    // Whole-pixel origins keep the glyph texels lined up with the screen's pixels.
    top = std::round(top);
    const float left = std::round(t.rect.x);
    std::vector<GlyphQuad> quads;
    TextBuilder::Build(atlas_, lines, pixels, t.horizontal, t.rect.width, quads);
    for (const GlyphQuad& q : quads) {
        Vector3 a(left + q.min.x, top + q.min.y, 0), b(left + q.max.x, top + q.max.y, 0);
        stream_.AddQuad({a, Vector3(b.x, a.y, 0), b, Vector3(a.x, b.y, 0)},
                        {q.uvMin, Vector2(q.uvMax.x, q.uvMin.y), q.uvMax, Vector2(q.uvMin.x, q.uvMax.y)},
                        q.color);
    }
    Close(atlas_.texture());
}

} // namespace engine
