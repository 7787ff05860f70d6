/*
 * Watches the opaque renderers passed to Claim and bakes those that stay unchanged into shared
 * buffers. A frame runs BeginFrame, then Claim for the renderers, then EndFrame, which calls
 * Rebuild when dirty_ is set or the number of members claimed is off. Each watched renderer has a
 * Record, and the frame number in seen tells which records belong to the current frame. Rebuild
 * sorts the members into groups and cells, which Visible later turns into index ranges.
 */
#include "engine/render/StaticScenery.h"

#include "engine/core/Transform.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Records of renderers no longer drawn are recycled this often (and at every rebuild).
constexpr std::uint64_t kSweepFrames = 600;
} // namespace

// The vertices are baked in world space and lit; the identity instance leaves them as they are.
StaticScenery::StaticScenery() {
    MeshCache::Create(buffers_);
}

StaticScenery::~StaticScenery() {
    MeshCache::Release(buffers_);
}

// The slot number kept in the renderer is only a hint: the record must also hold this renderer's
// address, since the slot may have passed to another. The reference lasts until a new record makes
// records_ grow.
StaticScenery::Record& StaticScenery::RecordOf(MeshRenderer& r) {
    if (r.staticSlot_ >= 0 && static_cast<size_t>(r.staticSlot_) < records_.size() &&
        records_[static_cast<size_t>(r.staticSlot_)].renderer == &r)
        return records_[static_cast<size_t>(r.staticSlot_)];
    // New, or its slot was recycled while it was not drawn.
    if (free_.empty()) {
        free_.push_back(static_cast<int>(records_.size()));
        records_.emplace_back();
    }
    r.staticSlot_ = free_.back();
    free_.pop_back();
    Record& rec = records_[static_cast<size_t>(r.staticSlot_)];
    rec = Record{};
    rec.renderer = &r;
    return rec;
}

bool StaticScenery::Claim(MeshRenderer& r, const Mesh& mesh) {
    Record& rec = RecordOf(r);
    // A repeated call in one frame gives the same answer and leaves stable and membersSeen_ alone;
    // EndFrame needs each member counted once.
    if (rec.seen == frame_) return rec.member;
    rec.seen = frame_;
    if (rec.demoted) return false;
    const std::uint64_t version = r.transform().hierarchyVersion();
    if (version != rec.transformVersion || &mesh != rec.mesh || mesh.version() != rec.meshVersion ||
        !(r.material == rec.material)) {
        // The baked copy can't follow the change, so the member is refused from this call on and
        // EndFrame rebuilds without it.
        if (rec.member) {
            rec.demoted = true;
            rec.member = false;
            dirty_ = true;
            return false;
        }
        // Invalid meshes are not drawn at all.
        if ((&mesh != rec.mesh || mesh.version() != rec.meshVersion) &&
            (!mesh.IsValid() || mesh.triangles().empty()))
            rec.demoted = true;
        rec.transformVersion = version;
        rec.mesh = &mesh;
        rec.meshVersion = mesh.version();
        rec.material = r.material;
        // A new record has no mesh yet, so its first sighting counts as a change too: with
        // kMaxChanges at 8, the ninth pass through here demotes.
        rec.stable = 0;
        // Something that keeps moving or changing is drawn one by one and no longer watched.
        if (++rec.changes > kMaxChanges) rec.demoted = true;
        return false;
    }
    if (rec.member) {
        ++membersSeen_;
        return true;
    }
    // Testing for equality asks for one rebuild, on the 30th unchanged frame; Rebuild then makes
    // it a member, and Claim returns true from the next frame.
    if (++rec.stable == kSettleFrames) dirty_ = true;
    return false;
}

void StaticScenery::EndFrame(const std::function<TextureBinding(const std::string&)>& bind) {
    // A member that was not drawn this frame was disabled, deactivated or destroyed.
    if (membersSeen_ != memberCount_) dirty_ = true;
    membersSeen_ = 0;
    if (dirty_) {
        Rebuild(bind);
        dirty_ = false;
    } else if (frame_ % kSweepFrames == 0) {
        // Members are left out because a missing one sets dirty_ and is handled in Rebuild.
        // Clearing a record also drops its demotion, so a renderer drawn again later starts
        // afresh.
        for (size_t i = 0; i < records_.size(); ++i)
            if (records_[i].renderer && records_[i].seen + kSweepFrames < frame_ && !records_[i].member) {
                records_[i] = Record{};
                free_.push_back(static_cast<int>(i));
            }
    }
}

void StaticScenery::Rebuild(const std::function<TextureBinding(const std::string&)>& bind) {
    struct Entry {
        size_t group;
        long cell;
        Record* rec;
    };
    std::vector<Entry> entries;
    std::vector<std::pair<TextureBinding, bool>> keys;
    for (size_t i = 0; i < records_.size(); ++i) {
        Record& rec = records_[i];
        if (!rec.renderer) continue;
        // An unseen renderer may already be destroyed, so its pointer must not be followed; such
        // records leave the loop before the code that does.
        if (rec.seen != frame_) {
            // Left while a member: it may come and go, so it is drawn one by one from now on.
            if (rec.member) rec.demoted = true;
            rec.member = false;
            if (rec.seen + kSweepFrames < frame_) {
                rec = Record{};
                free_.push_back(static_cast<int>(i));
            }
            continue;
        }
        rec.member = !rec.demoted && rec.stable >= kSettleFrames;
        if (!rec.member) continue;
        MeshRenderer& r = *rec.renderer;
        const bool cull = rec.mesh == Mesh::Builtin(r.mesh).get();
        const std::pair<TextureBinding, bool> key{bind(rec.material.texture), cull};
        auto k = std::find(keys.begin(), keys.end(), key);
        if (k == keys.end()) k = keys.insert(keys.end(), key);
        // The origin alone picks the cell. With floor, x = -5 goes to cell -1 and x = 5 to cell 0;
        // a plain cast would put both in 0.
        const float x = r.transform().localToWorldMatrix()[3].x;
        entries.push_back(
            {static_cast<size_t>(k - keys.begin()), static_cast<long>(std::floor(x / kCellWidth)), &rec});
    }
    // A group's entries must end up together, with cells in ascending x, because Visible joins
    // neighbouring cells into one index range.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.group != b.group ? a.group < b.group : a.cell < b.cell;
    });

    std::vector<MeshVertex> vertices;
    std::vector<GLuint> indices;
    groups_.clear();
    Vector3 lo{0}, hi{0};
    // The radius is half the diagonal of the box around the cell's vertices: corners (0, 0, 0) and
    // (6, 8, 0) give centre (3, 4, 0) and radius 5.
    auto closeCell = [&] {
        Cell& c = groups_.back().cells.back();
        c.count = static_cast<GLuint>(indices.size()) - c.first;
        c.centre = (lo + hi) * 0.5f;
        c.radius = glm::length(hi - lo) * 0.5f;
    };
    for (size_t e = 0; e < entries.size(); ++e) {
        const Entry& entry = entries[e];
        // The finished cell is closed before a new group is added, since closeCell writes to the
        // last cell of the last group.
        const bool newGroup = e == 0 || entry.group != entries[e - 1].group;
        if (e > 0 && (newGroup || entry.cell != entries[e - 1].cell)) closeCell();
        if (newGroup) groups_.push_back({keys[entry.group].first, keys[entry.group].second, {}});
        if (newGroup || entry.cell != entries[e - 1].cell) {
            groups_.back().cells.push_back({Vector3(0), 0, static_cast<GLuint>(indices.size()), 0});
            lo = Vector3(INFINITY);
            hi = Vector3(-INFINITY);
        }
        const Record& rec = *entry.rec;
        const Mesh& mesh = *rec.mesh;
        const Matrix4 model = rec.renderer->transform().localToWorldMatrix();
        const Lighting::Vertex light(model, rec.material, true);
        // Mesh indices count from the mesh's own first vertex, so they are shifted: after a mesh
        // of 24 vertices, index 2 of the next becomes 26.
        const GLuint base = static_cast<GLuint>(vertices.size());
        for (int v = 0; v < mesh.vertexCount(); ++v) {
            const size_t i = static_cast<size_t>(v);
            const Vector3 n = mesh.normals().empty() ? Vector3(0, 0, -1) : mesh.normals()[i];
            const Vector2 uv = mesh.uv().empty() ? Vector2(0) : mesh.uv()[i];
            const Color c = mesh.colors().empty() ? Color{} : mesh.colors()[i];
            const Vector3 p(model * Vector4(mesh.vertices()[i], 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            vertices.push_back(
                {p, light.Normal(n), uv * rec.material.tiling + rec.material.offset, light.Shade(n, c)});
        }
        // Mirrored objects turn their winding around; bake them clockwise like the rest.
        const bool flip = keys[entry.group].second && glm::determinant(glm::mat3(model)) < 0;
        const auto& t = mesh.triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            indices.push_back(base + static_cast<GLuint>(t[i]));
            indices.push_back(base + static_cast<GLuint>(t[flip ? i + 2 : i + 1]));
            indices.push_back(base + static_cast<GLuint>(t[flip ? i + 1 : i + 2]));
        }
    }
    if (!entries.empty()) closeCell();
    memberCount_ = static_cast<int>(entries.size());
    MeshCache::Fill(buffers_, vertices, indices);
}

} // namespace engine
