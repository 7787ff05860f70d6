// What the canvases put into the overlay draw list each frame.
#include "UIWorld.h"

#include "engine/core/Log.h"
#include "engine/render/OverlaySystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::Placement;

namespace {

// Builds canvases in code, runs frames and reads back the commands left in the overlay draw list,
// so no picture has to be compared. Drawn picks the commands of one type out of that list, and
// Warnings collects what is logged while a piece of code runs. Both look at state reached through
// static calls, so a test has to run a frame before it reads the list.
class DrawingTest : public uitest::UIWorld {
  protected:
    // Keeps the list's order, so index 0 is the command drawn first and later ones lie over it.
    template <class T> std::vector<T> Drawn() {
        std::vector<T> out;
        for (auto& c : OverlaySystem::List().commands())
            if (auto* t = std::get_if<T>(&c)) out.push_back(*t);
        return out;
    }
    // Warnings logged while running `f`.
    template <class F> std::vector<std::string> Warnings(F&& f) {
        std::vector<std::string> w;
        engine::Log::SetListener([&](LogLevel l, const std::string& s) {
            if (l == LogLevel::Warning) w.push_back(s);
        });
        f();
        // The listener refers to the local vector, so it has to be removed before this function
        // returns.
        engine::Log::SetListener(nullptr);
        return w;
    }
    // Anchored and pivoted at the bottom left: x 300 to 900 and y 150 to 450 in canvas units,
    // which are pixels on the default 1920×1080 screen.
    const Placement kBox{{0, 0}, {0, 0}, {0, 0}, {300, 150}, {600, 300}};
};

} // namespace

TEST_F(DrawingTest, ImagesAndTextsAreDrawnInPixelsBackToFront) {
    // 1280 / 1920 is 2/3 pixel per canvas unit, so kBox lands at x 300 · 2/3 = 200 with a width of
    // 400 and a height of 200.
    SetScreen(1280, 720);
    // The canvas with the higher sort order is made first, so creation order alone would give the
    // wrong result.
    GameObject* front = MakeCanvas(3);
    GameObject* back = MakeCanvas(1);
    GameObject* panel = MakeElement(front, "Panel", kBox);
    panel->GetComponent<Image>()->color = {0, 0, 1, 1};
    // Anchors from 0 to 1 with no extra size stretch the label over the whole panel, hence the
    // text height of 200 pixels below.
    GameObject* label = MakeElement(panel, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, false);
    auto* text = label->AddComponent<Text>();
    text->text = "<color=#FF0000>LEVEL</color> 07";
    text->alignment = TextAnchor::MiddleCenter;
    MakeElement(back, "Backdrop", kBox)->GetComponent<Image>()->color = {0, 1, 0, 1};
    // Inactive, so it must not add a third rectangle.
    MakeElement(back, "Hidden", kBox)->SetActive(false);
    Frame();
    auto rects = Drawn<OverlayRect>();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].color, (Color{0, 1, 0, 1})); // the lower sort order first
    EXPECT_EQ(rects[1].color, (Color{0, 0, 1, 1}));
    EXPECT_NEAR(rects[1].rect.x, 200, 1e-3);
    EXPECT_NEAR(rects[1].rect.width, 400, 1e-3);
    auto texts = Drawn<OverlayText>();
    ASSERT_EQ(texts.size(), 1u);
    // The colour markup is passed on unparsed, with richText set.
    EXPECT_EQ(texts[0].text, text->text);
    EXPECT_TRUE(texts[0].richText);
    EXPECT_NEAR(texts[0].fontSize, 24, 1e-3); // 36 canvas units at 2/3 pixel each
    EXPECT_EQ(texts[0].horizontal, HorizontalAlign::Center);
    EXPECT_EQ(texts[0].vertical, VerticalAlign::Middle);
    EXPECT_NEAR(texts[0].rect.height, 200, 1e-3);
}

TEST_F(DrawingTest, PressedButtonIsDrawnWithItsTint) {
    GameObject* go = MakeElement(MakeCanvas(), "Button", kBox);
    auto* button = go->AddComponent<Button>();
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // The middle of kBox on the 1920×1080 screen.
    Down({600, 300});
    EXPECT_EQ(Drawn<OverlayRect>().at(0).color, (Color{0.5f, 0.5f, 0.5f, 1}));
    Up({600, 300});
    EXPECT_EQ(Drawn<OverlayRect>().at(0).color, (Color{1, 1, 1, 1}));
}

TEST_F(DrawingTest, UnknownSpriteAndFontWarnOnceAndShowMagenta) {
    GameObject* canvas = MakeCanvas();
    auto* image = MakeElement(canvas, "Pic", kBox)->GetComponent<Image>();
    image->sprite = "ui/no-such-sprite";
    image->color = {1, 1, 1, 0.5f};
    auto* text = MakeElement(canvas, "Label", kBox, false)->AddComponent<Text>();
    text->text = "hello";
    text->font = "NoSuchFont";
    // Three frames draw both elements each time, yet two warnings are expected rather than six.
    auto warnings = Warnings([&] { rt.Run(3, 1.0f / 60); });
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("ui/no-such-sprite"), std::string::npos);
    EXPECT_NE(warnings[1].find("NoSuchFont"), std::string::npos);
    auto rect = Drawn<OverlayRect>().at(0);
    // Magenta replaces red, green and blue, while the image's own alpha of 0.5 stays.
    EXPECT_EQ(rect.color, (Color{1, 0, 1, 0.5f}));
    EXPECT_TRUE(rect.sprite.empty()); // the renderer is not asked for the missing file
    EXPECT_EQ(Drawn<OverlayText>().at(0).color, (Color{1, 0, 1, 1}));
}

TEST_F(DrawingTest, SpriteNamesCannotLeaveTheContentFolder) {
    auto* image = MakeElement(MakeCanvas(), "Pic", kBox)->GetComponent<Image>();
    image->sprite = "../../etc/passwd";
    auto warnings = Warnings([&] { Frame(); });
    // The path that climbs out of the folder gets the same treatment as an unknown sprite: a
    // warning and magenta.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Drawn<OverlayRect>().at(0).color, (Color{1, 0, 1, 1}));
}

TEST_F(DrawingTest, ARuntimeNobodyDrawsBuildsNoOverlay) {
    SetScreen(1280, 720);
    MakeElement(MakeCanvas(0), "Panel", kBox);
    rt.drawn = false;
    Frame();
    EXPECT_TRUE(OverlaySystem::List().commands().empty());
    // Drawn again, the next frame shows the panel where it always was.
    rt.drawn = true;
    Frame();
    auto rects = Drawn<OverlayRect>();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].rect.width, 400, 1e-3);
}
