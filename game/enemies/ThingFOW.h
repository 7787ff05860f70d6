// The watcher's view cone: off until a switch turns it on; then it finds the player by tag, checks every
// 0.01 s whether he is in the clear inside the cone (a ray from the apex, within half the view angle of
// the head's negative up axis, not hiding) and tells its Thing, and each frame draws the cone as a fan
// mesh cut off by layerObstacle, built in the apex's local space.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/ISwitch.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
class BoxCollider;
class Mesh;
class MeshFilter;
} // namespace engine

namespace Game {

class CornerHideControl;
class Thing;

class ThingFOW : public engine::Behaviour, public ISwitch {
  public:
    static constexpr float FIND_INTERVAL = 0.02f; // seconds between searches for the player
    static constexpr float LOOK_INTERVAL = 0.01f; // seconds between detections

    struct ViewCastInfo {
        engine::Vector3 point{0, 0, 0}; // where the ray ended
        float angle = 0;                // degrees
        float dst = 0;                  // hit distance; 0 when nothing was hit
    };
    struct CornerVertex {
        bool isFound = false;
        std::vector<engine::Vector3> points;
    };

    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> FOWCenter;
    engine::Ref<engine::BoxCollider> bcCamTrigger;
    float range = 15;
    float viewAngle = 0; // full opening, degrees; level objects set it
    engine::LayerMask layerObstacle;
    engine::Ref<engine::MeshFilter> viewMeshFilter;
    float meshResolution = 30;
    int meshCornerResulation = 15;
    bool isShowMeshEdges = false;
    engine::Ref<Thing> thing;
    engine::Ref<engine::GameObject> target;
    bool isDrawMesh = false;
    bool IsNorixInFow = false;
    engine::RaycastHit hit;
    engine::Vector3 dir{0, 0, 0};
    engine::Ref<CornerHideControl> chc;

    static void Describe(engine::TypeBuilder<ThingFOW>& b);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void SwitchOnOff(bool isOn, int switchIndex) override;

    void CreateMesh();
    void DrawFOWArea();
    ViewCastInfo ViewCast(float globalAngle) const;
    CornerVertex CornerVertexControl(const ViewCastInfo& vci, const ViewCastInfo& vciNext) const;
    static bool IsPointAdjust(const ViewCastInfo& vci, const ViewCastInfo& vciNext);

    engine::Routine FindNorix();
    engine::Routine LookToNorix();

    // The drawn cone; empty while switched off.
    const engine::Mesh* ViewMesh() const;

  private:
    // Whether the player's tagged body is in the clear inside the cone, as of this look.
    bool Look();
    std::shared_ptr<engine::Mesh> viewMesh_;
};

} // namespace Game
