/*
 * Builds the built-in shapes and holds the data of meshes made by code. The Make functions fill
 * local lists, with AddFace and AddCap for the flat parts, and move them into a mesh that Builtin
 * shares as const. Each setter replaces one list and raises the version without checking it
 * against the others, so a mesh may be inconsistent between two setter calls; IsValid judges the
 * lists together. RecalculateNormals needs vertices and triangles set first.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 16;

// Adds a unit square, half a unit from the origin along normal. right and up must be unit vectors
// with cross(up, right) equal to normal, or the winding turns inward. For normal (0,0,-1), right
// (1,0,0) and up (0,1,0) the first triangle runs bottom left, top right, bottom right: clockwise
// from outside.
void AddFace(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv, std::vector<int>& t,
             Vector3 normal, Vector3 right, Vector3 up) {
    // Indices count from the vertices already present, so faces can share the lists: the second
    // cube face starts at 4 and adds 4, 6, 5, 4, 7, 6.
    int base = static_cast<int>(v.size());
    Vector3 centre = normal * 0.5f;
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& c : corners) {
        v.push_back(centre + right * (c.x - 0.5f) + up * (c.y - 0.5f));
        n.push_back(normal);
        uv.push_back(c);
    }
    t.insert(t.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// Each face has its own four corners, 24 vertices in all, because a shared corner could hold only
// one normal and the edges would shade as if rounded.
std::shared_ptr<Mesh> MakeCube() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    AddFace(v, n, uv, t, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    AddFace(v, n, uv, t, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    AddFace(v, n, uv, t, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    AddFace(v, n, uv, t, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    AddFace(v, n, uv, t, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    AddFace(v, n, uv, t, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

std::shared_ptr<Mesh> MakeQuad() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    AddFace(v, n, uv, t, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    // AddFace puts the square at z = -0.5; the quad has to lie in the plane through the origin.
    for (Vector3& p : v)
        p.z = 0;
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

std::shared_ptr<Mesh> MakeSphere() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    const float pi = std::numbers::pi_v<float>;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        float polar = pi * ring / kSphereRings;
        // The <= repeats the first meridian with u = 1 instead of 0. Without it the last segment
        // would run from u near 1 back to 0 and squeeze the whole texture in reverse.
        for (int seg = 0; seg <= kRoundSegments; ++seg) {
            float azimuth = 2 * pi * seg / kRoundSegments;
            Vector3 dir{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                        std::sin(polar) * std::sin(azimuth)};
            v.push_back(dir * 0.5f);
            n.push_back(dir);
            uv.push_back(
                {static_cast<float>(seg) / kRoundSegments, 1 - static_cast<float>(ring) / kSphereRings});
        }
    }
    const int row = kRoundSegments + 1;
    for (int ring = 0; ring < kSphereRings; ++ring)
        for (int seg = 0; seg < kRoundSegments; ++seg) {
            // b is the vertex just below a. With 25 vertices per row, ring 1 and seg 2 give a = 27
            // and b = 52. At the poles one triangle of each pair has practically no area.
            int a = ring * row + seg, b = a + row;
            t.insert(t.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

// The rim vertices are added again here because the cap's normals point along y, while those of
// the side point outward.
void AddCap(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv, std::vector<int>& t,
            float y) {
    const float pi = std::numbers::pi_v<float>;
    int centre = static_cast<int>(v.size());
    v.push_back({0, y, 0});
    n.push_back({0, y > 0 ? 1.0f : -1.0f, 0});
    uv.push_back({0.5f, 0.5f});
    for (int seg = 0; seg <= kRoundSegments; ++seg) {
        float a = 2 * pi * seg / kRoundSegments;
        v.push_back({0.5f * std::cos(a), y, 0.5f * std::sin(a)});
        n.push_back(n[centre]);
        uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    // Seen from outside, the rim runs in opposite directions on the top and bottom caps, so they
    // need opposite index order to both wind clockwise.
    for (int seg = 0; seg < kRoundSegments; ++seg)
        if (y > 0)
            t.insert(t.end(), {centre, centre + 2 + seg, centre + 1 + seg});
        else
            t.insert(t.end(), {centre, centre + 1 + seg, centre + 2 + seg});
}

std::shared_ptr<Mesh> MakeCylinder() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    const float pi = std::numbers::pi_v<float>;
    for (int seg = 0; seg <= kRoundSegments; ++seg) {
        float a = 2 * pi * seg / kRoundSegments;
        Vector3 dir{std::cos(a), 0, std::sin(a)};
        for (float y : {-1.0f, 1.0f}) {
            v.push_back({dir.x * 0.5f, y, dir.z * 0.5f});
            n.push_back(dir);
            uv.push_back({static_cast<float>(seg) / kRoundSegments, (y + 1) * 0.5f});
        }
    }
    for (int seg = 0; seg < kRoundSegments; ++seg) {
        // Even indices are the bottom rim and odd ones the top: seg 1 gives the triangles 2, 3, 4
        // and 3, 5, 4.
        int a = seg * 2;
        t.insert(t.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    AddCap(v, n, uv, t, 1);
    AddCap(v, n, uv, t, -1);
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

} // namespace

const std::shared_ptr<const Mesh>& Mesh::Builtin(PrimitiveType type) {
    // The order must match PrimitiveType, whose value is the index. All the shapes are built on
    // the first call.
    static const std::shared_ptr<const Mesh> meshes[] = {MakeCube(), MakeQuad(), MakeSphere(),
                                                         MakeCylinder()};
    return meshes[static_cast<int>(type)];
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    Changed();
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    uv_ = std::move(uvs);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::RecalculateNormals() {
    // Done before IsValid so that an old normal list of the wrong length does not make the mesh
    // invalid. If it is invalid for another reason, every normal ends as (0, 0, -1).
    normals_.assign(vertices_.size(), Vector3(0));
    if (IsValid())
        for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
            int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
            // The cross product's length is twice the area, which weights bigger faces more.
            Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            normals_[a] += face;
            normals_[b] += face;
            normals_[c] += face;
        }
    for (Vector3& normal : normals_) {
        float length = glm::length(normal);
        // A vertex used by no triangle, or only by zero-area ones, has no direction; the threshold
        // avoids dividing by zero there.
        normal = length > 1e-12f ? normal / length : Vector3(0, 0, -1);
    }
    Changed();
}

// A mesh with no data at all is valid.
bool Mesh::IsValid() const {
    if (triangles_.size() % 3 != 0) return false;
    for (int index : triangles_)
        if (index < 0 || index >= vertexCount()) return false;
    auto fits = [&](size_t size) { return size == 0 || size == vertices_.size(); };
    return fits(normals_.size()) && fits(uv_.size()) && fits(colors_.size());
}

} // namespace engine
