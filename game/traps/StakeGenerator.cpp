/*
 * Builds a centred row of stake parts under one parent object and, for AUTO_HIDE, scales that
 * parent's height between 1 and 0. SetStake stores the size and timings and builds the row at
 * once; Start gathers the colliders and begins the cycle. AutoHide does only the timing and starts
 * a StakeScale for each half, which switches the colliders, plays the clip and then changes the
 * scale frame by frame.
 */
#include "game/traps/StakeGenerator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/persistence/DefaultDataControl.h"

#include <algorithm>

namespace Game {

void StakeGenerator::Describe(engine::TypeBuilder<StakeGenerator>& b) {
    b.Field("prefabSteakPart", &StakeGenerator::prefabSteakPart)
        .Field("gorundBody", &StakeGenerator::gorundBody)
        .Field("audio", &StakeGenerator::audio)
        .Field("audioClips", &StakeGenerator::audioClips)
        .Field("stakeType", &StakeGenerator::stakeType)
        .Field("stakesParent", &StakeGenerator::stakesParent)
        .Op("CreateStakes", &StakeGenerator::CreateStakes);
}

void StakeGenerator::Start() {
    isSoundOn = Tarn::DefaultDataControl::Instance()->IsSoundOn();
    // The colliders are gathered once, so a row has to be built before Start for StakeScale to
    // switch its parts.
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>())
        stakeColliders.emplace_back(collider);
    if (stakeType == StakeType::AUTO_HIDE) StartRoutine(AutoHide());
}

void StakeGenerator::SetStake(StakeType type, float rowLenght, float hideTime, float showTime) {
    stakeType = type;
    lenght = rowLenght;
    autoHideTime = hideTime;
    autoShowTime = showTime;
    CreateStakes();
}

int StakeGenerator::PartCount(float rowLenght) {
    // An odd count lets the row have a middle part with equal sides. Length 3 gives n = 6 and 6 +
    // 0 - 1 = 5 parts, length 2.5 gives n = 5 and 5 + 1 - 1 = 5, and length 0.4 gives n = 0 and
    // -1, raised to 1.
    int n = static_cast<int>(2 * rowLenght);
    // A row shorter than half a unit still has its middle part; its ground must not turn inside out.
    return std::max(1, n + n % 2 - 1);
}

void StakeGenerator::CreateStakes() {
    engine::Transform& self = transform();
    engine::GameObject* parent = engine::Runtime::Current().CreateObject("Stakes Parent");
    parent->transform().SetPosition(self.position());
    // Set before the first part is placed, because PlaceStakePart dereferences it to parent the
    // new part.
    stakesParent = parent;
    int count = PartCount(lenght);
    PlaceStakePart(self.position());
    // Adds the parts in pairs around the middle one: a count of 5 runs i = 1 and 2, at 0.5 and 1
    // unit to either side.
    for (int i = 1; i <= (count - 1) / 2; ++i) {
        engine::Vector3 offset = self.right() * (PART_SPACING * static_cast<float>(i));
        PlaceStakePart(self.position() + offset);
        PlaceStakePart(self.position() - offset);
    }
    parent->transform().SetParent(&self);
    // The ground gets one spacing of width per part, so 5 parts stand on 2.5 units.
    if (gorundBody) gorundBody->transform().SetLocalScale({count * PART_SPACING, 1, 1});
}

void StakeGenerator::PlaceStakePart(const engine::Vector3& position) {
    engine::Instantiate(prefabSteakPart.Get(), position, transform().rotation(), &stakesParent->transform());
}

engine::Routine StakeGenerator::StakeScale(bool isOn) {
    // Harmless for the whole way in and while in; dangerous again from the first moment of coming out.
    for (auto& collider : stakeColliders)
        if (collider) collider->SetEnabled(!isOn);
    engine::Vector3 target = isOn ? stakeOffScale : stakeOnScale;
    PlaySound(isOn ? 1 : 0);
    if (!stakesParent) co_return;
    for (;;) {
        engine::Transform& row = stakesParent->transform();
        // At 0.02 s a frame each step is 0.4, so the height goes 1, 0.6, 0.2, 0: MoveTowards stops
        // at the target instead of passing it.
        row.SetLocalScale(
            engine::math::MoveTowards(row.localScale(), target, SCALE_SPEED * engine::Time::deltaTime));
        if (engine::math::SamePosition(row.localScale(), target)) break;
        co_await engine::NextFrame();
    }
}

engine::Routine StakeGenerator::AutoHide() {
    // Each wait runs from the start of its scale routine: one cycle lasts autoShowTime + autoHideTime.
    for (;;) {
        // The row begins standing, so the show time comes first. Both waits need to outlast the
        // scaling, or two StakeScale routines would pull the same row in opposite directions.
        co_await engine::Seconds(autoShowTime);
        StartRoutine(StakeScale(true));
        co_await engine::Seconds(autoHideTime);
        StartRoutine(StakeScale(false));
    }
}

void StakeGenerator::PlaySound(size_t index) {
    // An index without a clip is silent, so a row may have no clips or only the first.
    if (isSoundOn && audio && index < audioClips.size()) audio->PlayOneShot(audioClips[index]);
}

} // namespace Game
