/*
 * Builds a random row of blocks one screen wide, repeats it on both sides, then shifts the whole
 * layer each frame by a share of the camera's movement. When the camera passes the edge of the
 * middle strip, the farthest strip jumps to the other end and the three roles in cubeParents
 * rotate. Start builds the strips before launching the follow routine, and the generator must have
 * filled the size and camera fields by then.
 */
#include "game/camera/ParallaxBackgroundMovement.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/core/RND.h"

#include <algorithm>

namespace CameraControl {

using engine::Vector3;

namespace {
// Indices into cubeParents. They name a strip's present place, so the object behind each index
// changes with every jump.
enum Strip { LEFT = 0, CENTER = 1, RIGHT = 2 };
}

void ParallaxBackgroundMovement::Describe(engine::TypeBuilder<ParallaxBackgroundMovement>& b) {
    b.Field("prefabParallaxBackgroundCube", &ParallaxBackgroundMovement::prefabParallaxBackgroundCube);
}

void ParallaxBackgroundMovement::Start() {
    CreateCubes();
}

engine::GameObject* ParallaxBackgroundMovement::CreateCube(const Vector3& position, const Vector3& scale,
                                                           engine::Transform& parent) {
    engine::GameObject* cube =
        engine::Instantiate(prefabParallaxBackgroundCube.Get(), position, engine::math::kIdentity);
    if (!cube) return nullptr;
    for (engine::Renderer* r : cube->GetComponentsInChildren<engine::Renderer>())
        r->material.color = LayerColor;
    cube->transform().SetLocalScale(scale);
    cube->transform().SetParent(&parent);
    return cube;
}

void ParallaxBackgroundMovement::CreateCubes() {
    engine::Runtime& rt = engine::Runtime::Current();
    const float W = ScreenWidth;
    const int n = std::max(1, Amount);
    const Vector3 origin = transform().position();
    engine::GameObject* center = rt.CreateObject("Cube Parent Center", &transform());
    center->transform().SetLocalPosition({0, 0, 0});
    cubeParents[CENTER] = center;

    // The two outer edges are exact and get no random shift, so that neighbouring strips meet
    // without a gap or overlap.
    std::vector<float> edges{origin.x - W / 2};
    // Inner edges stray by at most a quarter of a block width, which keeps them in rising order.
    // With W 20 and n 10 the spacing is 2 and the shift up to 0.5 either way, so inner blocks are
    // 1 to 3 wide.
    for (int k = 0; k < n - 1; ++k)
        edges.push_back(origin.x - W / 2 + (W / n) * (k + 1) +
                        Game::RND::GetFloat(-W / (4 * n), W / (4 * n)));
    edges.push_back(origin.x + W / 2);

    centerCubes.clear();
    // Later layers may rise higher: with ScreenHeight 14, layer 1 gets 14 × 0.25 × 2 = 7. As
    // blocks start CUBE_BASE_HEIGHT below the line, their tops end 0 to 7 above it.
    const float maxExtra = ScreenHeight * 0.25f * static_cast<float>(LayerIndex + 1);
    for (int k = 0; k < n; ++k) {
        float left = edges[k], right = edges[k + 1];
        Vector3 at((left + right) / 2, origin.y - CUBE_BASE_HEIGHT, LayerDepth);
        Vector3 scale(right - left, CUBE_BASE_HEIGHT + Game::RND::GetFloat(0, maxExtra), 1);
        engine::GameObject* cube = CreateCube(at, scale, center->transform());
        if (!cube) continue;
        auto after = std::find_if(centerCubes.begin(), centerCubes.end(),
                                  [&](const engine::Ref<engine::GameObject>& c) {
                                      return c && c->transform().position().x > at.x;
                                  });
        centerCubes.insert(after, cube);
    }

    // The side strips are copies of the centre one, a screen width away.
    const char* names[] = {"Cube Parent Left", nullptr, "Cube Parent Right"};
    // Only the two sides are visited, so the null middle name is never used.
    for (int side : {LEFT, RIGHT}) {
        float shift = side == LEFT ? -W : W;
        engine::GameObject* strip = rt.CreateObject(names[side], &transform());
        strip->transform().SetLocalPosition({shift, 0, 0});
        for (auto& cube : centerCubes)
            if (cube)
                CreateCube(cube->transform().position() + Vector3(shift, 0, 0),
                           cube->transform().localScale(), strip->transform());
        cubeParents[side] = strip;
    }
    StartRoutine(FollowCamera());
}

engine::Routine ParallaxBackgroundMovement::FollowCamera() {
    for (;;) {
        Follow();
        co_await engine::NextFrame();
    }
}

void ParallaxBackgroundMovement::Follow() {
    if (!CamTransform) return;
    const Vector3 cam = CamTransform->transform().position();
    deltaPos = cam - LastCamPosition;
    // With Speed 0.25, a camera step of 2 moves the layer 0.5, and it slips back 1.5 on the
    // screen. LastCamPosition is updated next, even if a strip is missing, so that no movement
    // counts twice.
    transform().SetPosition(transform().position() + deltaPos * Speed);
    LastCamPosition = cam;
    if (!cubeParents[LEFT] || !cubeParents[CENTER] || !cubeParents[RIGHT]) return;
    const float c = cubeParents[CENTER]->transform().position().x;
    const float W = ScreenWidth;
    // With W 20 and the centre at 0, a camera at 11 exceeds the limit of 10 on the right: the left
    // strip goes from -20 to 40 and the strip at 20 becomes the centre. One call moves one strip
    // at most, so a camera jump of several widths is caught up over several frames.
    if (c - cam.x > W / 2) {
        // The camera went left of the centre strip: the right one jumps over to the far left.
        engine::Transform& right = cubeParents[RIGHT]->transform();
        right.SetPosition(cubeParents[LEFT]->transform().position() - Vector3(W, 0, 0));
        // The braces build a new array from the old entries before assigning, so no strip is
        // overwritten during the rotation.
        cubeParents = {cubeParents[RIGHT], cubeParents[LEFT], cubeParents[CENTER]};
    } else if (cam.x - c > W / 2) {
        engine::Transform& left = cubeParents[LEFT]->transform();
        left.SetPosition(cubeParents[RIGHT]->transform().position() + Vector3(W, 0, 0));
        cubeParents = {cubeParents[CENTER], cubeParents[RIGHT], cubeParents[LEFT]};
    }
}

} // namespace CameraControl
