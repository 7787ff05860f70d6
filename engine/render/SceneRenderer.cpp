/*
 * Turns the renderers in the RenderList into GL draws in two steps. Gather resets the frame's
 * buffers, sends each renderer to an opaque batch, the static scenery or the transparent list,
 * then flattens all mesh instances into one array. Submit draws opaque batches, scenery and
 * transparent items in that order, and the draw methods walk the array by pointer, so flattening
 * and drawing must visit items in the same sequence. GatherStates repeats the choices of texture,
 * program and culling without drawing, so a change to how a kind is drawn has to be made in
 * AddState as well.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/TemplateNode.h"
#include "engine/core/Transform.h"
#include "engine/render/FontFace.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextBuilder.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

namespace engine {

namespace {

// Limits on the pixel size at which AddText lays out glyphs. They affect sharpness only, because
// AddText scales the quads back to the em height.
constexpr int kMinTextPixels = 4, kMaxTextPixels = 200;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The longest of the three basis columns, so a radius multiplied by it still covers a mesh scaled
// unevenly: scale (1, 3, 2) gives 3. Lengths drop the sign, so mirroring does not matter.
float MaxScale(const Matrix4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

// Shift that puts the chosen edge or the middle at x = 0: a width of 10 gives 0, -5 or -10.
float AnchorX(HorizontalAlign a, float width) {
    return a == HorizontalAlign::Left ? 0 : a == HorizontalAlign::Center ? -width * 0.5f : -width;
}

// The block hangs down from y = 0, so it is lifted by half or all of its height to bring its
// middle or bottom to the origin: a height of 8 gives 0, 4 or 8.
float AnchorTop(VerticalAlign a, float height) {
    return a == VerticalAlign::Top ? 0 : a == VerticalAlign::Middle ? height * 0.5f : height;
}

// Built-in shapes are closed, so their back faces can be skipped; a mirroring scale turns the winding
// around. Meshes built in code may be open, so they keep both sides.
GLenum FrontFace(bool builtin, const Matrix4& model) {
    if (!builtin) return GL_NONE;
    // Scale (-1, 1, 1) has determinant -1 and gives GL_CCW; two mirrored axes cancel out and stay
    // GL_CW.
    return glm::determinant(glm::mat3(model)) >= 0 ? GL_CW : GL_CCW;
}

// Particles without a texture are round.
const std::string kParticleTexture = "Circle";

const std::string& ParticleTexture(const ParticleSystem& ps) {
    return ps.material.texture.empty() ? kParticleTexture : ps.material.texture;
}

// Returns a reference into the renderer, not a copy; GatherStates keeps its address while it
// handles that renderer.
const std::string& SpriteTexture(const SpriteRenderer& s) {
    return s.sprite.empty() ? s.material.texture : s.sprite;
}

} // namespace

SceneRenderer::SceneRenderer(GlProgram& meshProgram, GlProgram& plainProgram, TextureCache& textures,
                             GlyphAtlas& atlas)
    : meshProgram_(meshProgram), plainProgram_(plainProgram), textures_(textures), atlas_(atlas) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Gather(const Camera& camera, const Runtime& runtime) {
    // Has to come first: the Add methods read the camera values and append to the lists that it
    // resets.
    BeginFrame(camera);
    Collect(runtime);
    // Claims are made in AddMesh during Collect, so the scenery's frame is closed only now, and
    // its visible ranges are asked for after that.
    scenery_.EndFrame([this](const std::string& texture) { return textures_.Bind(texture, true); });
    scenery_.Visible([this](const Vector3& centre, float radius) { return InView(centre, radius); },
                     sceneryRanges_);
    instances_.clear();
    // Opaque instances front to back, so the depth test spares software GL most hidden fragments.
    std::vector<size_t> order;
    // Sorts indices instead of the large instances: depths 5, 2, 9 give the order 1, 0, 2. The
    // batches themselves stay in the order they were first met, which is the order DrawOpaque
    // walks.
    for (Batch& b : batches_) {
        order.resize(b.instances.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return b.depths[x] < b.depths[y]; });
        for (size_t i : order)
            instances_.push_back(b.instances[i]);
    }
    // With five opaque instances this is 5, and the transparent ones follow from index 5.
    transparentBase_ = instances_.size();
    // Back to front within each sorting order; equal depths keep the scene's order.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Transparent& a, const Transparent& b) {
                         // Order 0 at depth 2 comes before order 1 at depth 50; within one order,
                         // depth 50 comes before depth 8.
                         return a.order != b.order ? a.order < b.order : a.depth > b.depth;
                     });
    // Stream items have no mesh and take no slot here. DrawTransparent likewise advances its
    // pointer only for mesh items.
    for (const Transparent& t : transparent_)
        if (t.mesh) instances_.push_back(t.instance);
}

// The stream is uploaded before DrawTransparent reads it, and opaque draws go first so that their
// depth can hide what lies behind them. Prune waits until the draws are done, since the batches
// and transparent items hold plain GpuMesh pointers obtained from meshes_.
void SceneRenderer::Submit() {
    stream_.Upload();
    DrawOpaque(instances_.data());
    DrawTransparent(instances_.data() + transparentBase_);
    meshes_.Prune();
}

// texture: the material's, or for sprites the picture drawn; builtin: a closed built-in mesh.
void SceneRenderer::AddState(Renderer::Kind kind, const std::string& texture, bool transparent, bool builtin,
                             std::set<DrawState>& states) {
    using Pass = DrawState::Pass;
    // Blended meshes are recorded without culling even when built in, because DrawTransparent
    // switches it off. The set merges states that several renderers share.
    auto mesh = [&](bool blended, TextureBinding binding, bool cull) {
        if (blended)
            states.insert({Pass::Transparent, &meshProgram_, binding, false});
        else
            states.insert({Pass::Opaque, &OpaqueProgramFor(binding), binding, cull});
    };
    switch (kind) {
    case Renderer::Kind::Mesh:
        return mesh(transparent, textures_.Bind(texture, true), builtin);
    case Renderer::Kind::Sprite:
        return mesh(true, textures_.Bind(texture, false), false);
    case Renderer::Kind::Particles:
        return mesh(true, textures_.Bind(texture.empty() ? kParticleTexture : texture, false), false);
    case Renderer::Kind::Line:
    case Renderer::Kind::Trail:
        states.insert({Pass::Transparent, &meshProgram_, textures_.Bind(texture, true)});
        return;
    case Renderer::Kind::Text:
        // AddText draws nothing without the font, so there is no state to record then either.
        if (FontFace::Regular())
            states.insert({Pass::Transparent, &meshProgram_, {atlas_.texture(), textures_.Sampler(false)}});
        return;
    }
}

// Adds to states without clearing it, so the results of several calls can be combined.
void SceneRenderer::GatherStates(const Runtime& runtime, std::set<DrawState>& states) {
    const auto* list = runtime.FindSystem<RenderList>();
    if (!list) return;
    for (Renderer* r : list->renderers()) {
        const std::string* texture = &r->material.texture;
        bool builtin = false;
        if (r->kind() == Renderer::Kind::Sprite) texture = &SpriteTexture(static_cast<SpriteRenderer&>(*r));
        if (r->kind() == Renderer::Kind::Mesh) {
            auto& m = static_cast<MeshRenderer&>(*r);
            std::shared_ptr<const Mesh> shape = m.ResolvedMesh();
            // AddMesh skips a renderer without a mesh too, so it contributes no state.
            if (!shape) continue;
            // Compares pointers, not contents: a mesh built in code with the same shape as a
            // built-in one still counts as open.
            builtin = shape == Mesh::Builtin(m.mesh);
        }
        AddState(r->kind(), *texture, r->material.transparent, builtin, states);
    }
}

void SceneRenderer::GatherStates(const TemplateNode& node, std::set<DrawState>& states) {
    static const std::pair<const char*, Renderer::Kind> kKinds[] = {
        {"MeshRenderer", Renderer::Kind::Mesh},        {"SpriteRenderer", Renderer::Kind::Sprite},
        {"ParticleSystem", Renderer::Kind::Particles}, {"LineRenderer", Renderer::Kind::Line},
        {"TrailRenderer", Renderer::Kind::Trail},      {"TextMesh", Renderer::Kind::Text}};
    // A mesh filter's mesh is built in code and may be open.
    const bool builtin = std::none_of(node.components.begin(), node.components.end(),
                                      [](const auto& c) { return c.type && c.type->name == "MeshFilter"; });
    for (const TemplateComponent& c : node.components) {
        // Components whose type is unknown or whose fields are not an object are passed over.
        if (!c.type || !c.fields.is_object()) continue;
        auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [&](const auto& k) { return c.type->name == k.first; });
        if (kind == std::end(kKinds)) continue;
        const JsonValue& material = c.fields["material"];
        std::string texture = material["texture"].get<std::string>();
        // Anything but a boolean true counts as opaque.
        const bool transparent = material["transparent"].is_boolean() && material["transparent"].get<bool>();
        // The same rule as SpriteTexture: the sprite's own picture wins, and the material's
        // texture is used when it is empty.
        if (kind->second == Renderer::Kind::Sprite) {
            std::string sprite = c.fields["sprite"].get<std::string>();
            if (!sprite.empty()) texture = sprite;
        }
        AddState(kind->second, texture, transparent, builtin, states);
    }
    for (const TemplateNode& child : node.children)
        GatherStates(child, states);
}

void SceneRenderer::BeginFrame(const Camera& camera) {
    view_ = camera.ViewMatrix();
    viewProjection_ = camera.ProjectionMatrix() * view_;
    cameraRotation_ = camera.transform().rotation();
    cameraForward_ = cameraRotation_ * math::kForward;
    // The view is orthographic, so these half extents hold at every depth and InView can test
    // against them directly.
    halfHeight_ = camera.orthographicSize;
    halfWidth_ = camera.orthographicSize * camera.EffectiveAspect();
    // A screen 600 pixels high with orthographicSize 5 shows 10 units, giving 60 pixels per unit.
    // A size of zero or less falls back to 1, which avoids dividing by zero.
    pixelsPerUnit_ = halfHeight_ > 0 ? static_cast<float>(Screen::height) / (2 * halfHeight_) : 1;
    // batchIndex_ stores positions in batches_, so the two must be cleared together.
    batchIndex_.clear();
    batches_.clear();
    transparent_.clear();
    stream_.Clear();
    scenery_.BeginFrame();
}

void SceneRenderer::Collect(const Runtime& runtime) {
    if (const auto* list = runtime.FindSystem<RenderList>())
        for (Renderer* renderer : list->renderers())
            Add(*renderer);
}

// The casts rely on each subclass passing its own Kind to the Renderer constructor; kind_ is
// const, so it cannot change later.
void SceneRenderer::Add(Renderer& r) {
    switch (r.kind()) {
    case Renderer::Kind::Mesh:
        return AddMesh(static_cast<MeshRenderer&>(r));
    case Renderer::Kind::Sprite:
        return AddSprite(static_cast<SpriteRenderer&>(r));
    case Renderer::Kind::Particles:
        return AddParticles(static_cast<ParticleSystem&>(r));
    case Renderer::Kind::Line:
        return AddLine(static_cast<LineRenderer&>(r));
    case Renderer::Kind::Trail:
        return AddTrail(static_cast<TrailRenderer&>(r));
    case Renderer::Kind::Text:
        return AddText(static_cast<TextMesh&>(r));
    }
}

InstanceData SceneRenderer::MakeInstance(const Matrix4& model, const Color& color, const Material& material,
                                         bool lit) const {
    InstanceData d;
    std::memcpy(d.model, glm::value_ptr(model), sizeof d.model);
    glm::mat3 normal = Lighting::NormalMatrix(model);
    std::memcpy(d.normal, glm::value_ptr(normal), sizeof d.normal);
    // With emission off, zeros are added in the shader. The fourth emission value carries the lit
    // flag instead of an alpha: at 0 the vertex shader uses full white light, at 1 the computed
    // light.
    const Color emission = material.emission ? material.emissionColor : Color{0, 0, 0, 0};
    const float values[] = {
        color.r,           color.g,           color.b,           color.a,
        emission.r,        emission.g,        emission.b,        lit && !material.unlit ? 1.0f : 0.0f,
        material.tiling.x, material.tiling.y, material.offset.x, material.offset.y};
    // Copies all twelve floats, 48 bytes, starting at d.color, so InstanceData must keep colour,
    // emission and tiling with offset back to back in this order.
    std::memcpy(d.color, values, sizeof values);
    return d;
}

// The camera looks along negative z in view space, so the sign is turned to make larger mean
// farther: z = -7 gives 7.
float SceneRenderer::Depth(const Vector3& world) const {
    return -(view_ * Vector4(world, 1)).z;
}

// Tests a sphere against the sides of the view only, not its near and far ends. With halfWidth_ 8
// and radius 1, x = 8.5 passes and x = 9.5 does not.
bool SceneRenderer::InView(const Vector3& world, float radius) const {
    Vector4 v = view_ * Vector4(world, 1);
    return std::abs(v.x) <= halfWidth_ + radius && std::abs(v.y) <= halfHeight_ + radius;
}

void SceneRenderer::AddInstance(GpuMesh& mesh, TextureBinding texture, const InstanceData& instance,
                                bool transparent, int order, float depth, GLenum frontFace) {
    // Transparent instances skip batching because they must be sorted against every other
    // transparent item, whatever its mesh.
    if (transparent) {
        transparent_.push_back({order, depth, &mesh, texture, instance});
        return;
    }
    // The current size is the index a new batch will get. An index stays valid when batches_
    // grows, where a pointer would not. The winding is part of the key since it is set once per
    // draw: two cubes and a mirrored one on the same texture make two batches.
    auto [it, added] = batchIndex_.try_emplace({&mesh, texture, frontFace}, batches_.size());
    if (added) batches_.push_back({&mesh, texture, frontFace, {}, {}});
    batches_[it->second].instances.push_back(instance);
    batches_[it->second].depths.push_back(depth);
}

void SceneRenderer::AddMesh(MeshRenderer& r) {
    std::shared_ptr<const Mesh> mesh = r.ResolvedMesh();
    if (!mesh) return;
    // A claimed mesh is drawn by DrawScenery, so adding it here would draw it twice. Transparent
    // meshes are not offered, as they need sorting.
    if (!r.material.transparent && scenery_.Claim(r, *mesh)) return;
    GpuMesh& gpu = meshes_.Get(mesh);
    if (gpu.indexCount == 0) return; // empty or invalid
    Matrix4 model = r.transform().localToWorldMatrix();
    Vector3 centre(model[3]);
    // The sphere is centred on the object's origin, so gpu.radius has to be measured from there.
    if (!InView(centre, gpu.radius * MaxScale(model))) return;
    AddInstance(gpu, textures_.Bind(r.material.texture, true),
                MakeInstance(model, r.material.color, r.material, true), r.material.transparent,
                r.sortingOrder, Depth(centre), FrontFace(mesh == Mesh::Builtin(r.mesh), model));
}

void SceneRenderer::AddSprite(SpriteRenderer& s) {
    // A flip is a negative scale. The reversed winding does no harm, since transparent items are
    // drawn without culling.
    Vector3 size(s.size.x * (s.flipX ? -1.0f : 1.0f), s.size.y * (s.flipY ? -1.0f : 1.0f), 1);
    Matrix4 model = glm::scale(s.transform().localToWorldMatrix(), size);
    Vector3 centre(model[3]);
    // Half the diagonal of a unit square is about 0.707, rounded up here. A sprite of 4 by 1 gets
    // radius 2.84, more than the 2.06 it needs.
    if (!InView(centre, 0.71f * MaxScale(model))) return;
    GpuMesh& quad = meshes_.Get(Mesh::Builtin(PrimitiveType::Quad));
    AddInstance(quad, textures_.Bind(SpriteTexture(s), false),
                MakeInstance(model, Multiply(s.color, s.material.color), s.material, false), true,
                s.sortingOrder, Depth(centre));
}

void SceneRenderer::AddParticles(ParticleSystem& ps) {
    if (ps.particles().empty()) return;
    GpuMesh& quad = meshes_.Get(Mesh::Builtin(PrimitiveType::Quad));
    TextureBinding texture = textures_.Bind(ParticleTexture(ps), false);
    // Turning the quads with the camera keeps them parallel to the screen.
    Matrix4 facing = glm::mat4_cast(cameraRotation_);
    for (const ParticleSystem::Particle& p : ps.particles()) {
        Vector3 position = ps.WorldPosition(p);
        float size = ps.CurrentSize(p);
        if (!InView(position, size)) continue;
        // Applied right to left: scale, turn to the camera, then move. Each particle is sorted by
        // its own depth, so other transparent objects can fall between particles of one system.
        Matrix4 model = glm::scale(glm::translate(Matrix4(1), position) * facing, Vector3(size));
        AddInstance(quad, texture, MakeInstance(model, ps.CurrentColor(p), ps.material, false), true,
                    ps.sortingOrder, Depth(position));
    }
}

void SceneRenderer::AddLine(LineRenderer& line) {
    std::vector<Vector3> points = line.WorldPoints();
    if (points.size() < 2) return;
    // Running length up to each point. It makes width and colour change evenly with distance:
    // points at 0, 1 and 4 give t = 0, 0.25 and 1.
    std::vector<float> along(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    std::vector<StripPoint> strip;
    for (size_t i = 0; i < points.size(); ++i) {
        // When all points coincide the total length is 0, so t goes by index instead of dividing
        // by zero.
        float t = along.back() > 0 ? along[i] / along.back() : static_cast<float>(i) / (points.size() - 1);
        strip.push_back({points[i], math::Lerp(line.startWidth, line.endWidth, t),
                         Multiply(line.colorGradient.Evaluate(t), line.material.color)});
    }
    AddStrip(strip, line.material, line.sortingOrder);
}

void SceneRenderer::AddTrail(TrailRenderer& trail) {
    const auto& recorded = trail.points();
    if (recorded.empty()) return;
    // Newest first, starting at the object itself.
    std::vector<Vector3> points{trail.transform().position()};
    // Recorded points run oldest first, hence the reverse walk. A point equal to the last one kept
    // is dropped, as it would add a segment of no length.
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it)
        if (!math::SamePosition(it->position, points.back())) points.push_back(it->position);
    if (points.size() < 2) return;
    std::vector<StripPoint> strip;
    for (size_t i = 0; i < points.size(); ++i) {
        // Unlike a line, a trail spreads t by index: five points give 0, 0.25, 0.5, 0.75 and 1.
        // The check above keeps the divisor at 1 or more.
        float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        strip.push_back({points[i], math::Lerp(trail.startWidth, trail.endWidth, t),
                         Multiply(trail.colorGradient.Evaluate(t), trail.material.color)});
    }
    AddStrip(strip, trail.material, trail.sortingOrder);
}

// A ribbon through the points whose width lies across both the path and the view direction.
void SceneRenderer::AddStrip(const std::vector<StripPoint>& p, const Material& material, int order) {
    // Must be at least 2, since n - 1 is a divisor below; AddLine and AddTrail both return early
    // otherwise.
    const size_t n = p.size();
    std::vector<Vector3> side(n);
    Vector3 cameraUp = cameraRotation_ * math::kUp;
    for (size_t i = 0; i < n; ++i) {
        // Runs from the previous point to the next, clamped at the ends: of four points, the first
        // uses p[1] - p[0] and the last p[3] - p[2].
        Vector3 tangent = p[std::min(i + 1, n - 1)].position - p[i > 0 ? i - 1 : 0].position;
        Vector3 across = glm::cross(tangent, cameraForward_);
        float length = glm::length(across);
        // When the path runs along the view direction the cross product vanishes and cannot be
        // normalised, so the camera's up vector gives the width.
        side[i] = length > 1e-6f ? across / length : cameraUp;
    }
    GLint first = stream_.size();
    float depth = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const StripPoint &a = p[i], &b = p[i + 1];
        // Neighbouring segments use the same side vector and width at their shared point, so the
        // ribbon has no gaps at bends.
        Vector3 ha = side[i] * (a.width * 0.5f), hb = side[i + 1] * (b.width * 0.5f);
        float ua = static_cast<float>(i) / static_cast<float>(n - 1),
              ub = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        stream_.AddQuad({a.position - ha, b.position - hb, b.position + hb, a.position + ha},
                        {Vector2(ua * material.tiling.x, 0), Vector2(ub * material.tiling.x, 0),
                         Vector2(ub * material.tiling.x, material.tiling.y),
                         Vector2(ua * material.tiling.x, material.tiling.y)},
                        {a.color, b.color, b.color, a.color});
        // Sums the start of each segment, leaving out the last point. The whole ribbon is sorted
        // by the average: depths 4, 6 and 8 give (4 + 6) / 2 = 5.
        depth += Depth(a.position);
    }
    AddStreamItem(first, order, depth / static_cast<float>(n - 1), textures_.Bind(material.texture, true));
}

void SceneRenderer::AddText(TextMesh& text) {
    if (text.text.empty() || !FontFace::Regular() || text.EmHeight() <= 0) return;
    // An em height of 0.5 at 60 pixels per unit gives 30 pixels, so glyphs are rasterised at about
    // their size on screen before the object's scale.
    int pixels = std::clamp(static_cast<int>(std::lround(text.EmHeight() * pixelsPerUnit_)), kMinTextPixels,
                            kMaxTextPixels);
    const float size = static_cast<float>(pixels);
    std::vector<TextLine> lines = TextMetrics::Layout(
        text.text, size, Multiply(text.color, text.material.color), text.bold, text.richText);
    float width = 0;
    for (const TextLine& line : lines)
        width = std::max(width, line.width);
    float height = TextBuilder::BlockHeight(lines.size(), size);
    std::vector<GlyphQuad> quads;
    TextBuilder::Build(atlas_, lines, pixels, text.horizontalAlignment, width, quads);
    if (quads.empty()) return;
    // World units per layout pixel, here 0.5 / 30 in the same example. It undoes the rounding and
    // clamping, so the text keeps its size.
    const float unit = text.EmHeight() / size;
    const Vector2 origin(AnchorX(text.horizontalAlignment, width), AnchorTop(text.verticalAlignment, height));
    Matrix4 model = text.transform().localToWorldMatrix();
    // The anchor shift is in pixels, so it is added before scaling to units; the object's
    // transform comes last.
    auto world = [&](float x, float y) {
        return Vector3(model * Vector4((x + origin.x) * unit, (y + origin.y) * unit, 0, 1));
    };
    GLint first = stream_.size();
    // All glyphs go in as one range, so a text is one item in the sort, placed by the depth of its
    // object's origin.
    for (const GlyphQuad& q : quads)
        stream_.AddQuad({world(q.min.x, q.min.y), world(q.max.x, q.min.y), world(q.max.x, q.max.y),
                         world(q.min.x, q.max.y)},
                        {Vector2(q.uvMin.x, q.uvMin.y), Vector2(q.uvMax.x, q.uvMin.y),
                         Vector2(q.uvMax.x, q.uvMax.y), Vector2(q.uvMin.x, q.uvMax.y)},
                        q.color);
    AddStreamItem(first, text.sortingOrder, Depth(Vector3(model[3])),
                  TextureBinding{atlas_.texture(), textures_.Sampler(false)});
}

// Takes everything added to the stream since first, so the caller must read first before its quads
// and add nothing unrelated in between. The mesh stays null, which marks the item as a stream
// range.
void SceneRenderer::AddStreamItem(GLint first, int order, float depth, TextureBinding texture) {
    Transparent t{};
    t.order = order;
    t.depth = depth;
    t.texture = texture;
    t.first = first;
    t.count = stream_.size() - first;
    transparent_.push_back(t);
}

GlProgram& SceneRenderer::OpaqueProgramFor(TextureBinding texture) {
    return texture.texture == textures_.white().id ? plainProgram_ : meshProgram_;
}

void SceneRenderer::UseMeshProgram(GlProgram& program) {
    // Uniforms are set on the program in use, so this comes before them.
    program.Use();
    glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glUniform3fv(program.Uniform("u_toLight"), 1, glm::value_ptr(Lighting::kToLight));
    glUniform3fv(program.Uniform("u_lightColor"), 1, glm::value_ptr(Lighting::kLightColor));
    glUniform3fv(program.Uniform("u_ambient"), 1, glm::value_ptr(Lighting::kAmbient));
    glUniform1i(program.Uniform("u_texture"), 0);
}

void SceneRenderer::DrawInstances(GpuMesh& mesh, TextureBinding texture, const InstanceData* instances,
                                  GLsizei count) {
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    // Replaces the whole buffer on each draw. A mesh in two batches is refilled between them, and
    // GL runs commands in order, so the first draw still sees its own data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(InstanceData)), instances,
                 GL_STREAM_DRAW);
    texture.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
}

void SceneRenderer::DrawOpaque(const InstanceData* instances) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    for (Batch& b : batches_) {
        if (b.frontFace == GL_NONE) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glFrontFace(b.frontFace);
        }
        UseMeshProgram(OpaqueProgramFor(b.texture));
        DrawInstances(*b.mesh, b.texture, instances, static_cast<GLsizei>(b.instances.size()));
        // Moves to the next batch's instances: after batches of 3 and 2 the pointer stands at
        // index 5.
        instances += b.instances.size();
    }
    DrawScenery();
}

void SceneRenderer::DrawScenery() {
    if (sceneryRanges_.empty()) return;
    glBindVertexArray(scenery_.vao());
    const GlProgram* current = nullptr;
    for (const StaticScenery::Range& range : sceneryRanges_) {
        if (range.cull) {
            glEnable(GL_CULL_FACE);
            glFrontFace(GL_CW);
        } else {
            glDisable(GL_CULL_FACE);
        }
        GlProgram& program = OpaqueProgramFor(range.texture);
        // Uniforms are sent again only when the program changes; current starts as null, so the
        // first range sets them.
        if (current != &program) UseMeshProgram(program);
        current = &program;
        range.texture.Bind();
        // With an index buffer bound, GL reads the pointer argument as a byte offset into it. The
        // geometry is drawn as a single instance.
        glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(range.byteOffset), 1);
    }
}

void SceneRenderer::DrawTransparent(const InstanceData* instances) {
    // Stands before the early return, so culling is off afterwards even in a frame with nothing
    // transparent.
    glDisable(GL_CULL_FACE);
    if (transparent_.empty()) return;
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75, where the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still tested against opaque depth, left on by DrawOpaque, but do not
    // write it, so they cannot hide one another.
    glDepthMask(GL_FALSE);
    UseMeshProgram(meshProgram_);
    // The step varies, as one draw can cover several items. Only neighbours are merged, to keep
    // the sorted order: items A, A, B, A take three draws.
    for (size_t i = 0; i < transparent_.size();) {
        const Transparent& t = transparent_[i];
        if (t.mesh) {
            // Neighbours in the sorted order that share mesh and texture go in one instanced draw.
            size_t end = i + 1;
            while (end < transparent_.size() && transparent_[end].mesh == t.mesh &&
                   transparent_[end].texture == t.texture)
                ++end;
            DrawInstances(*t.mesh, t.texture, instances, static_cast<GLsizei>(end - i));
            instances += end - i;
            i = end;
            continue;
        }
        t.texture.Bind();
        stream_.Draw(t.first, t.count);
        ++i;
    }
    // Clearing the depth buffer obeys this mask, so leaving it off would keep old depths in a
    // later clear.
    glDepthMask(GL_TRUE);
}

} // namespace engine
