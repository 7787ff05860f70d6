/*
 * Enters eight camera and background component classes in the registry that the caller passes in,
 * each under a string equal to its class name. Nothing is kept here, so the registry holds the
 * whole result. A new component of this group needs both its header and its own Register line in
 * this function.
 */
#include "game/camera/CameraTypes.h"

#include "game/camera/CameraEffects.h"
#include "game/camera/CameraShake.h"
#include "game/camera/CameraTracker.h"
#include "game/camera/CameraZoom.h"
#include "game/camera/LightPanel.h"
#include "game/camera/LogoAnimation.h"
#include "game/camera/ParallaxBackgroundGenerator.h"
#include "game/camera/ParallaxBackgroundMovement.h"

namespace Game {

void RegisterCameraTypes(engine::ComponentRegistry& registry) {
    registry.Register<CameraControl::CameraTracker>("CameraTracker");
    registry.Register<CameraControl::CameraZoom>("CameraZoom");
    registry.Register<CameraControl::CameraEffects>("CameraEffects");
    registry.Register<CameraControl::CameraShake>("CameraShake");
    registry.Register<CameraControl::LogoAnimation>("LogoAnimation");
    registry.Register<CameraControl::LightPanel>("LightPanel");
    registry.Register<CameraControl::ParallaxBackgroundGenerator>("ParallaxBackgroundGenerator");
    registry.Register<CameraControl::ParallaxBackgroundMovement>("ParallaxBackgroundMovement");
}

} // namespace Game
