// The small visual helpers: the dark fade-in, the white flash, the scale animation, the logo
// cube's intro and the light panel.
#include "engine/core/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlaySystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/LightPanel.h"
#include "game/camera/LogoAnimation.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/ui/AnimationCompleteControl.h"
#include "game/ui/CanvasBackground.h"
#include "game/ui/PanelDarkBloom.h"
#include "game/ui/PanelFade.h"
#include "game/ui/ScaleAnimation.h"
#include "tests/game/core/GameFixture.h"

using namespace gametest;

namespace {

// Runs Start once before each test, on top of the base set-up. After that time passes only when a
// test asks for frames, so checks can be placed before, during and after an effect.
class UIEffectsTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start();
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame,
    // because the cast alone cuts off the fraction and could lose a frame to float error: 0.45 s
    // gives 27.5, so 27 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    float Scale(engine::GameObject* go) const { return go->transform().localScale().x; }
};

TEST_F(UIEffectsTest, TheDarkFadeInComesOnlyAtAFreshLevelStart) {
    for (bool fresh : {true, false}) {
        Start();
        engine::GameObject* panel = rt->CreateObject("Dark Bloom");
        auto* bloom = panel->AddComponent<UIs::PanelDarkBloom>();
        engine::GameObject* fade = rt->CreateObject("Fade", &panel->transform());
        // Switched off beforehand, so an active fade can only come from ShowFadeScreen. With the
        // first-start flag false it has to stay off.
        fade->SetActive(false);
        bloom->fadeScreen = fade;
        Tarn::DefaultDataControl::Instance()->IsLevelFirstStart = fresh;
        bloom->ShowFadeScreen();
        EXPECT_EQ(fade->activeSelf(), fresh);
    }
}

TEST_F(UIEffectsTest, TheFlashStartsWhiteAndFadesToClearInRealTimeOverThreeQuartersOfASecond) {
    engine::GameObject* go = rt->CreateObject("Flash");
    auto* image = go->AddComponent<engine::Image>();
    image->color = {0, 0, 0, 0};
    auto* flash = go->AddComponent<UIs::PanelFade>();
    Frames(1);
    flash->EMPEffect();
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1}));
    // 0.375 s is half of the 0.75 s fade, and the extra 0.05 s is spent before it gets going. Red
    // is expected to fall along with alpha, as the flash ends in clear black and not in clear
    // white.
    Seconds(0.05f + 0.375f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(image->color.r, 0.5f, 0.05f);
    // Slow motion does not stretch it: the fade runs on the real clock.
    engine::Time::timeScale = 0.5f;
    // The total is now 0.825 s, just past 0.05 + 0.75. On the slowed clock these 0.4 s would count
    // as 0.2 s and the image would still be partly visible.
    Seconds(0.4f);
    // The time scale is static and would carry over into later tests if it were not put back.
    engine::Time::timeScale = 1;
    EXPECT_EQ(image->color, (engine::Color{0, 0, 0, 0}));
}

TEST_F(UIEffectsTest, TheScaleAnimationWaitsThenSwingsBetweenItsScales) {
    engine::GameObject* go = rt->CreateObject("Pulse");
    auto* anim = go->AddComponent<UIs::ScaleAnimation>();
    Frames(1);
    // Swings between 0.5 and 1.5 after a 0.2 s wait, taking 0.5 s each way, and loops. The checks
    // fall at 0.1 s (waiting, scale untouched), 0.25 s (near 0.5), 0.75 s (near 1.5) and 1.25 s
    // (near 0.5 again).
    anim->SetAnimate(0.5f, 1.5f, 0.2f, 0.5f, true);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Scale(go), 1) << "still waiting";
    Seconds(0.15f);
    EXPECT_NEAR(Scale(go), 0.5f, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(Scale(go), 1.5f, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(Scale(go), 0.5f, 0.05f);
    // Not looping: it stays at its largest.
    anim->SetAnimate(1, 2, 0, 0.3f);
    // A swing that kept looping would be on its way down from 2 by now, since 1 s is three runs of
    // 0.3 s and a bit more. The exact 2 also shows that the earlier loop no longer drives the
    // scale.
    Seconds(1);
    EXPECT_FLOAT_EQ(Scale(go), 2);
}

TEST_F(UIEffectsTest, TheLogoGrowsFromNothingAfterItsDelay) {
    engine::GameObject* go = rt->CreateObject("Logo");
    auto* logo = go->AddComponent<CameraControl::LogoAnimation>();
    logo->startDelay = 0.5f;
    logo->scaleSpeed = 20;
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(go), 0);
    // With the first frame this makes 28 frames, about 0.47 s, so the 0.5 s delay is still
    // running.
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(Scale(go), 0);
    // Full size about sqrt(3) / 20 s after the delay.
    Seconds(0.05f + 0.1f);
    // Compared exactly: the growth has to land on full size and not step past it.
    EXPECT_EQ(go->transform().localScale(), engine::Vector3(1));
}

TEST_F(UIEffectsTest, ALightPanelTakesItsParentsColourAtItsOpacity) {
    engine::GameObject* parent = rt->CreateObject("Red");
    parent->AddComponent<engine::MeshRenderer>()->material.color = {0.9f, 0.1f, 0.2f, 1};
    engine::GameObject* go = rt->CreateObject("Panel", &parent->transform());
    auto* own = go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<CameraControl::LightPanel>();
    Frames(1);
    // Red, green and blue come from the parent, but its alpha of 1 is replaced by the panel's own
    // 0.15.
    EXPECT_EQ(own->material.color, (engine::Color{0.9f, 0.1f, 0.2f, 0.15f}));
    EXPECT_TRUE(own->material.transparent);
}

TEST_F(UIEffectsTest, ABackgroundCanvasIsDrawnBehindTheWorldAndTheOthersOverIt) {
    engine::GameObject* cam = rt->CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    // Builds a canvas holding a single coloured image, so each canvas can be recognised in the
    // draw lists by one rectangle of its colour.
    auto canvasWith = [&](const char* name, engine::Color color) {
        engine::GameObject* go = rt->CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        engine::GameObject* back = rt->CreateObject("Back", &go->transform());
        back->AddComponent<engine::RectTransform>()->sizeDelta = {100, 100};
        back->AddComponent<engine::Image>()->color = color;
        return go;
    };
    engine::GameObject* backdrop = canvasWith("Backdrop", {0, 0, 1, 1});
    backdrop->AddComponent<UIs::CanvasBackground>();
    canvasWith("HUD", {1, 0, 0, 1});
    Frames(2);
    EXPECT_EQ(backdrop->GetComponent<engine::Canvas>()->worldCamera.get(), engine::Camera::main());
    // Picks the colours of the rectangles in drawing order and skips commands of other kinds.
    auto colours = [](const engine::OverlayDrawList& list) {
        std::vector<engine::Color> out;
        for (auto& c : list.commands())
            if (auto* r = std::get_if<engine::OverlayRect>(&c)) out.push_back(r->color);
        return out;
    };
    // The whole list is compared, so blue must be in the background list alone and red in the
    // normal list alone.
    EXPECT_EQ(colours(engine::OverlaySystem::BackgroundList()), (std::vector<engine::Color>{{0, 0, 1, 1}}));
    EXPECT_EQ(colours(engine::OverlaySystem::List()), (std::vector<engine::Color>{{1, 0, 0, 1}}));
}

TEST_F(UIEffectsTest, TheAnimationEndCallsEverySubscriberUntilItLeaves) {
    auto* control = rt->CreateObject("Story")->AddComponent<UIs::AnimationCompleteControl>();
    int a = 0, b = 0;
    // Subscribe hands back the id that Unsubscribe takes. The second id is dropped because that
    // subscriber stays: it hears both calls, while the first hears one.
    int first = control->Subscribe([&] { ++a; });
    control->Subscribe([&] { ++b; });
    control->AnimationComplete();
    control->Unsubscribe(first);
    control->AnimationComplete();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

} // namespace
