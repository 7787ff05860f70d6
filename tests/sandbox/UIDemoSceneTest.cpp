// The UI sandbox scene played headless with a scripted finger: the panel slides in on its button
// (also while the game is paused), the slider sets the value text, the ball follows a drag.
#include "tests/engine/ui/UIWorld.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/OverlaySystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sandbox/SandboxTypes.h"

using namespace engine;

namespace {

// Loads the UIDemo scene into the fixture's world for each test and drives it only by screen
// positions, so a tap or drag passes through hit testing as a player's would. SetUp keeps the
// second root as the canvas, and At and Centre look up paths from it to find what to press.
// Seconds then runs the frames that animation and input need before a result is read. Panel
// contents are reached only after a tap on ShowButton and a wait, since the body starts inactive.
class UIDemoScene : public uitest::UIWorld {
  protected:
    void SetUp() override {
        UIWorld::SetUp();
        auto& registry = ComponentRegistry::Global();
        // The registry is global and outlives a single test, so one type name stands for its whole
        // group and keeps the group from being registered again.
        if (!registry.Has("Camera")) RegisterCoreTypes(registry);
        if (!registry.Has("Animator")) RegisterAnimTypes(registry);
        if (!registry.Has("AudioSource")) RegisterAudioTypes(registry);
        Sandbox::RegisterSandboxTypes(registry);
        SetScreen(1280, 720);
        auto roots = Resources::Load("scenes/sandbox/UIDemo").InstantiateScene();
        // The assertion leaves SetUp before roots[1] is read, and a fatal failure here keeps the
        // test body from running with a null canvas.
        ASSERT_EQ(roots.size(), 2u);
        canvas = &roots[1]->transform();
        Frame();
    }
    GameObject& At(const char* path) const { return canvas->Find(path)->gameObject(); }
    Vector2 Centre(const char* path) const {
        ScreenRect r = At(path).GetComponent<RectTransform>()->GetScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // Whole frames at 60 per second, with the fraction cut off: 0.6 s gives 36 frames.
    void Seconds(float s) { rt.Run(static_cast<int>(s * 60), 1.0f / 60); }
    // Looks in the overlay's command list for an exact text, so it tells what was really drawn and
    // not just what a Text component holds.
    bool Drawn(const std::string& text) const {
        for (auto& c : OverlaySystem::List().commands())
            if (auto* t = std::get_if<OverlayText>(&c); t && t->text == text) return true;
        return false;
    }

    Transform* canvas = nullptr;
};

} // namespace

TEST_F(UIDemoScene, PanelSlidesInOnTheButtonAndOutAgainWhilePaused) {
    Animator* anim = At("Panel").GetComponent<Animator>();
    GameObject& body = At("Panel/Body");
    EXPECT_EQ(anim->currentStateName(), "Hidden");
    EXPECT_FALSE(body.activeSelf());
    Tap(Centre("ShowButton"));
    Seconds(0.6f);
    // The click is heard along with the music that started with the scene.
    auto* heard = AudioSystem::Get().recorder();
    ASSERT_NE(heard, nullptr);
    std::vector<std::string> clips;
    for (auto& p : heard->plays())
        clips.push_back(p.clip);
    // The whole list is compared, so a second click sound or a changed order fails too.
    EXPECT_EQ(clips, (std::vector<std::string>{"audio/music_loop", "audio/ui_click"}));
    EXPECT_EQ(anim->currentStateName(), "Shown");
    EXPECT_TRUE(body.activeSelf());
    EXPECT_FLOAT_EQ(body.transform().localPosition().x, 0);
    EXPECT_TRUE(Drawn("VOLUME 50 %"));
    Time::timeScale = 0; // the panel's controller runs in real time
    Tap(Centre("ShowButton"));
    Seconds(0.6f);
    // The state keeps the name "Hiding" once the slide is over; the inactive body shows that it
    // has finished.
    EXPECT_EQ(anim->currentStateName(), "Hiding");
    EXPECT_FALSE(body.activeSelf());
}

TEST_F(UIDemoScene, SliderDragChangesTheValueText) {
    Tap(Centre("ShowButton"));
    Seconds(0.6f);
    ScreenRect track = At("Panel/Body/Slider").GetComponent<RectTransform>()->GetScreenRect();
    Vector2 handle =
        At("Panel/Body/Slider/Handle Area/Handle").GetComponent<RectTransform>()->screenPosition();
    EXPECT_NEAR(handle.x, track.x + track.width / 2, 1e-3);
    Down(handle);
    // Three quarters along the track must read as 0.75; the 3 pixels of vertical drift must not
    // matter to a horizontal slider.
    MoveTo({track.x + track.width * 0.75f, handle.y + 3});
    Up({track.x + track.width * 0.75f, handle.y + 3});
    EXPECT_NEAR(At("Panel/Body/Slider").GetComponent<Slider>()->value(), 0.75f, 1e-4);
    EXPECT_EQ(At("Panel/Body/Value").GetComponent<Text>()->text, "VOLUME 75 %");
}

TEST_F(UIDemoScene, BallFollowsTheDrag) {
    auto* ball = At("Ball").GetComponent<RectTransform>();
    Vector2 start = ball->screenPosition();
    Down(start);
    MoveTo(start + Vector2(-100, 50));
    MoveTo(start + Vector2(-200, 100));
    Up(start + Vector2(-200, 100));
    // The full 200 pixels must arrive: none of the way may be lost to the start of the drag.
    EXPECT_NEAR(ball->screenPosition().x, start.x - 200, 1e-3);
    EXPECT_NEAR(ball->screenPosition().y, start.y + 100, 1e-3);
}

TEST_F(UIDemoScene, StonesSitInARow) {
    Tap(Centre("ShowButton"));
    Seconds(0.6f);
    Vector2 blue = Centre("Panel/Body/Stones/Blue"), green = Centre("Panel/Body/Stones/Green");
    // 150 units at a scale of 2/3 put the centres 100 pixels apart.
    EXPECT_NEAR(green.x - blue.x, (110 + 40) * 2.0f / 3, 1e-3);
    EXPECT_NEAR(green.y, blue.y, 1e-3);
}
