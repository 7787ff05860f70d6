/*
 * Detects the player and draws the cone as two separate jobs that SwitchOnOff starts and stops
 * together. Detection is a chain of coroutines, FindNorix handing over to LookToNorix and back
 * when the target is lost, with each result passed to the Thing on the same object. Drawing runs
 * in LateUpdate from its own fan of rays. The two use different layer masks, so the drawn outline
 * does not decide what is seen.
 */
#include "game/enemies/ThingFOW.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/enemies/Thing.h"
#include "game/player/CornerHideControl.h"
#include "game/player/Norix.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Game {

using engine::Vector3;

namespace {
// The detection ray looks through the game's sensing volumes (areas, Norix's own sensors): only solid
// things and his body stop it.
engine::LayerMask SightLayers() {
    engine::LayerMask mask = engine::Physics::DefaultRaycastLayers();
    engine::LayerMask sensors = engine::LayerMask::GetMask({"Area", "NorixSensor", "NorixCorner"});
    mask.value &= ~sensors.value;
    return mask;
}
} // namespace

void ThingFOW::Describe(engine::TypeBuilder<ThingFOW>& b) {
    b.Field("box", &ThingFOW::box)
        .Field("FOWCenter", &ThingFOW::FOWCenter)
        .Field("bcCamTrigger", &ThingFOW::bcCamTrigger)
        .Field("range", &ThingFOW::range)
        .Field("viewAngle", &ThingFOW::viewAngle)
        .Field("layerObstacle", &ThingFOW::layerObstacle)
        .Field("viewMeshFilter", &ThingFOW::viewMeshFilter)
        .Field("meshResolution", &ThingFOW::meshResolution)
        .Field("meshCornerResulation", &ThingFOW::meshCornerResulation)
        .Field("isShowMeshEdges", &ThingFOW::isShowMeshEdges);
}

void ThingFOW::Awake() {
    thing = GetComponent<Thing>();
}

void ThingFOW::Start() {
    if (viewAngle <= 0 || meshResolution < 1)
        engine::Log::Warning(
            "\"{}\": a view cone needs a positive view angle and resolution; it sees nothing",
            gameObject().name);
    CreateMesh();
}

void ThingFOW::CreateMesh() {
    viewMesh_ = std::make_shared<engine::Mesh>();
    if (viewMeshFilter) viewMeshFilter->SetSharedMesh(viewMesh_);
}

const engine::Mesh* ThingFOW::ViewMesh() const {
    return viewMesh_.get();
}

void ThingFOW::SwitchOnOff(bool isOn, int) {
    // Stopping everything first means that switching on twice still leaves a single detection
    // chain.
    StopAllRoutines();
    if (isOn)
        StartRoutine(FindNorix());
    else if (viewMesh_)
        viewMesh_->Clear();
    isDrawMesh = isOn;
}

engine::Routine ThingFOW::FindNorix() {
    for (;;) {
        co_await engine::Seconds(FIND_INTERVAL);
        if (engine::GameObject* found = engine::FindWithTag("Norix")) {
            target = found;
            break;
        }
    }
    // With this second wait the first look comes at least 0.04 s after switching on. This routine
    // then ends, so searching and looking never overlap.
    co_await engine::Seconds(FIND_INTERVAL);
    StartRoutine(LookToNorix());
}

engine::Routine ThingFOW::LookToNorix() {
    for (;;) {
        // When the target is gone, the Thing is told that he is out of view, which starts its
        // memory phase if he was seen, and the search by tag begins again.
        if (!target) {
            IsNorixInFow = false;
            if (thing) thing->SetNorixInFOW(nullptr, false);
            StartRoutine(FindNorix());
            co_return;
        }
        IsNorixInFow = Look();
        if (thing) thing->SetNorixInFOW(target.get(), IsNorixInFow);
        co_await engine::Seconds(LOOK_INTERVAL);
    }
}

// Tests run in order: the ray must reach him first, then the angle must fit, then hiding is
// checked. Any failure counts as not seen.
bool ThingFOW::Look() {
    if (!FOWCenter || !box || viewAngle <= 0) return false;
    Vector3 apex = FOWCenter->transform().position();
    Vector3 to = target->transform().position() - apex;
    dir = glm::length(to) < 1e-5f ? Vector3(0, 0, 0) : glm::normalize(to);
    hit = {};
    if (!engine::Physics::Raycast(apex, dir, hit, range, SightLayers())) return false;
    // The player's body is tagged; the solid box he stands on is his root's, found through his Norix.
    if (!hit.collider) return false;
    engine::GameObject& struck = hit.collider->gameObject();
    if (!struck.CompareTag("Norix") && !struck.GetComponentInParent<Norix>()) return false;
    Vector3 view = -box->transform().up();
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives no
    // number; the clamp prevents that.
    float angle = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(view), dir), -1.0f, 1.0f)));
    // viewAngle is the full opening, so at 60 degrees a player 29 degrees off the axis is inside
    // and one at exactly 30 is outside.
    if (angle >= viewAngle * 0.5f) return false;
    // The hiding control is looked for below the target's parent, as it may sit on a sibling of
    // the tagged body. A player without one cannot hide.
    engine::Transform* parent = target->transform().parent();
    chc = parent ? parent->gameObject().GetComponentInChildren<CornerHideControl>() : nullptr;
    if (!chc) return true;
    // Passed on before returning, so the Thing already knows of his invisibility when LookToNorix
    // hands it the result of this same look.
    if (thing) thing->SetNorixInvisible(chc->IsInvisible);
    return !chc->IsHiding;
}

void ThingFOW::LateUpdate() {
    if (isDrawMesh) DrawFOWArea();
}

void ThingFOW::DrawFOWArea() {
    if (!viewMesh_ || !FOWCenter || meshResolution < 1) return;
    engine::Transform& apex = FOWCenter->transform();
    // With viewAngle 60 and meshResolution 30 the rays are 2 degrees apart; the loop below casts
    // 31 of them so that both edges of the cone get one.
    float stepAngle = viewAngle / meshResolution;
    float base = apex.eulerAngles().z - viewAngle * 0.5f;
    std::vector<Vector3> points;
    ViewCastInfo previous;
    for (int i = 0; i < meshResolution + 1; ++i) {
        ViewCastInfo c = ViewCast(base + stepAngle * static_cast<float>(i));
        if (i > 0) {
            // Where two neighbouring rays end on different surfaces, finer rays are put in
            // between. Their points go in before the current one, since the fan needs its points
            // in sweep order.
            CornerVertex corner = CornerVertexControl(previous, c);
            if (corner.isFound)
                for (const Vector3& p : corner.points)
                    if (p != Vector3(0, 0, 0)) points.push_back(p);
        }
        points.push_back(c.point);
        previous = c;
    }
    std::vector<Vector3> vertices{Vector3(0, 0, 0)};
    std::vector<engine::Vector2> uvs{{0, 0}};
    for (const Vector3& p : points) {
        Vector3 local = apex.InverseTransformPoint(p);
        vertices.push_back(local);
        uvs.push_back({local.x, -local.y});
    }
    std::vector<int> triangles;
    // Vertex 0 is the apex, so point k is vertex k + 1. Three points give the triangles 0, 2, 1
    // and 0, 3, 2; fewer than two points give none.
    for (int k = 0; k + 2 <= static_cast<int>(points.size()); ++k) {
        triangles.push_back(0);
        triangles.push_back(k + 2);
        triangles.push_back(k + 1);
    }
    // Cleared first, so that last frame's triangles never refer to vertices the new, perhaps
    // shorter, list lacks.
    viewMesh_->Clear();
    viewMesh_->SetVertices(std::move(vertices));
    viewMesh_->SetTriangles(std::move(triangles));
    viewMesh_->SetUVs(std::move(uvs));
    viewMesh_->RecalculateNormals();
}

ThingFOW::ViewCastInfo ThingFOW::ViewCast(float globalAngle) const {
    float theta = glm::radians(globalAngle);
    // Angle 0 points straight down and 90 along +x, so angles grow counter-clockwise, matching the
    // apex's z rotation.
    Vector3 direction(std::sin(theta), -std::cos(theta), 0);
    Vector3 origin = FOWCenter->transform().position();
    engine::RaycastHit h;
    if (engine::Physics::Raycast(origin, direction, h, range, layerObstacle))
        return {h.point, globalAngle, h.distance};
    // A miss ends at full range but reports distance 0, so a miss beside a hit more than half a
    // unit away counts as a corner.
    return {origin + direction * range, globalAngle, 0};
}

bool ThingFOW::IsPointAdjust(const ViewCastInfo& vci, const ViewCastInfo& vciNext) {
    // Ends count as one surface only if they nearly share x or y, which suits walls and floors
    // along the axes. Two misses on the curved rim can fail this: at range 15, rays at 28 and 30
    // degrees end 0.46 apart in x and 0.25 in y, so the rim is refined too.
    bool onLine =
        std::abs(vci.point.x - vciNext.point.x) < 0.05f || std::abs(vci.point.y - vciNext.point.y) < 0.05f;
    return onLine && std::abs(vci.dst - vciNext.dst) < 0.5f;
}

ThingFOW::CornerVertex ThingFOW::CornerVertexControl(const ViewCastInfo& vci,
                                                     const ViewCastInfo& vciNext) const {
    CornerVertex result;
    if (IsPointAdjust(vci, vciNext)) return result;
    result.isFound = true;
    // With viewAngle 60, meshResolution 30 and meshCornerResulation 15 the step is about 0.13
    // degrees, giving 14 extra rays. Both end rays are left out because the caller already has
    // them.
    float step = viewAngle / meshResolution / static_cast<float>(meshCornerResulation);
    for (int j = 1; j < meshCornerResulation; ++j)
        result.points.push_back(ViewCast(vci.angle + step * static_cast<float>(j)).point);
    return result;
}

} // namespace Game
