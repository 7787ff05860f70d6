/*
 * Follows input from window events to what game code reads. SDL events go into SdlInputSource
 * through Handle, Runtime::Step lets InputSystem take them over, and the static Input functions
 * then describe that frame. Events must therefore be handed in before the step that should show
 * them. Touch positions come out in pixels measured from the bottom of the screen, whatever form
 * they arrived in. ScriptedInputSource can take the place of the SDL source and play events from
 * text, which the later tests compare with live input.
 */
#include "engine/input/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL gives mouse events that it makes up from touches a special id, SDL_TOUCH_MOUSEID; 0
    // keeps this one apart from those.
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL reports finger positions as fractions of the window from 0 to 1, with y running down, unlike
// the pixel values of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    // SDL sets this flag on the extra key-down events that it sends while a key is held.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The size is static state that position conversion depends on: a mouse y of 620 becomes
        // 720 - 620 = 100, and a finger x of 0.75 becomes 960.
        Screen::width = 1280;
        Screen::height = 720;
        rt_.GetSystem<InputSystem>().SetSource(sdl_);
    }
    // One frame with these window events.
    void Frame(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events)
            sdl_->Handle(e);
        rt_.Step(1.0f / 60);
    }

    Runtime rt_;
    // The fixture keeps its own pointer, because the tests go on pushing events into the source
    // after InputSystem has been given it.
    std::shared_ptr<SdlInputSource> sdl_ = std::make_shared<SdlInputSource>();
};

struct MouseCase {
    std::vector<SDL_Event> events;
    int touches;
    // Phase, position and delta are compared only if a touch is expected; otherwise they are left
    // empty.
    TouchPhase phase;
    Vector2 position, delta;
};

// Two motions within one frame merge into one Moved touch, with the delta taken from the last
// frame's position: (130,120) - (100,100) = (30,20). A motion to the same spot counts as
// Stationary. The release may bring a last movement, so the Ended touch still has a delta of
// (10,0).
TEST_F(InputTest, MouseIsFingerZeroThroughPressDragHoldAndRelease) {
    // Window y runs down; touches are measured from the bottom (720 high).
    const MouseCase frames[] = {
        {{MouseButton(SDL_MOUSEBUTTONDOWN, 100, 620)}, 1, TouchPhase::Began, {100, 100}, {0, 0}},
        {{MouseMotion(120, 610), MouseMotion(130, 600)}, 1, TouchPhase::Moved, {130, 120}, {30, 20}},
        {{}, 1, TouchPhase::Stationary, {130, 120}, {0, 0}},
        {{MouseMotion(130, 600)}, 1, TouchPhase::Stationary, {130, 120}, {0, 0}},
        {{MouseButton(SDL_MOUSEBUTTONUP, 140, 600)}, 1, TouchPhase::Ended, {140, 120}, {10, 0}},
        {{}, 0, {}, {}, {}},
        {{MouseMotion(500, 500)}, 0, {}, {}, {}}, // moving without a press is no touch
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        const MouseCase& c = frames[i];
        Frame(c.events);
        ASSERT_EQ(Input::touchCount(), c.touches) << "frame " << i;
        // With no touch in the list, GetTouch(0) would have nothing to return.
        if (!c.touches) continue;
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0) << "frame " << i;
        EXPECT_EQ(t.phase, c.phase) << "frame " << i;
        EXPECT_EQ(t.position, c.position) << "frame " << i;
        EXPECT_EQ(t.deltaPosition, c.delta) << "frame " << i;
    }
}

// SDL's finger ids are mapped to small numbers, the lowest free one first.
TEST_F(InputTest, RealFingersKeepTheirIdsAndFreedIdsAreReused) {
    Frame({Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 2002, 0.75f, 0.5f)});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(960, 360));

    // The lifted finger stays in the list for this frame with the phase Ended, so there are still
    // two touches and its id is not free yet.
    Frame({Finger(SDL_FINGERUP, 1001, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 2002, 0.75f, 0.25f)});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // A quarter of the way down is three quarters of the way up: 0.75 * 720 = 540.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(960, 540));

    // The second finger is still down as 1; a new one takes the free id 0.
    Frame({Finger(SDL_FINGERDOWN, 3003, 0.5f, 0.5f)});
    ASSERT_EQ(Input::touchCount(), 2);
    // List position and finger id are different things. The older finger now comes first although
    // its id is 1, and the new one follows with id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

// A touch can show only one phase in a frame, so events that would need a second one wait for
// later frames. Press, release and press again therefore spread over three steps, and none of them
// is lost.
TEST_F(InputTest, TapWithinOneFrameIsSeenBeganThenEnded) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), MouseButton(SDL_MOUSEBUTTONUP, 10, 10),
           MouseButton(SDL_MOUSEBUTTONDOWN, 20, 20)});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // No key event was sent, so this shows that a press of the mouse counts as well.
    EXPECT_TRUE(Input::anyKeyDown());
    Frame({});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::anyKeyDown());
    // The second press of the same frame follows once the first has ended.
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 700));
}

// Down and up each last a single frame, while held spans the frames between. Auto-repeat must not
// report a second down. A tap that fits between two frames has its release put off by one frame,
// since otherwise a caller asking for held would miss it.
TEST_F(InputTest, KeysReportDownHeldAndUp) {
    struct KeyFrame {
        std::vector<SDL_Event> events;
        bool down, held, up, any;
    };
    const KeyFrame frames[] = {
        {{KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE)}, true, true, false, true},
        {{KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true)}, false, true, false, false}, // auto-repeat
        {{KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE)}, false, false, true, false},
        // Pressed and released between two frames: down and held now, up next frame.
        {{KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE), KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE)},
         true,
         true,
         false,
         true},
        {{}, false, false, true, false},
        {{}, false, false, false, false},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        Frame(frames[i].events);
        EXPECT_EQ(Input::GetKeyDown(Key::Space), frames[i].down) << "frame " << i;
        EXPECT_EQ(Input::GetKey(Key::Space), frames[i].held) << "frame " << i;
        EXPECT_EQ(Input::GetKeyUp(Key::Space), frames[i].up) << "frame " << i;
        EXPECT_EQ(Input::anyKeyDown(), frames[i].any) << "frame " << i;
        // Escape is never pressed, so the state of Space must not show up under another key.
        EXPECT_FALSE(Input::GetKey(Key::Escape));
    }
}

TEST_F(InputTest, KeyboardMapsArrowsLettersAndFunctionKeys) {
    const std::pair<SDL_Scancode, Key> keys[] = {
        {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_D, Key::D},       {SDL_SCANCODE_C, Key::C},         {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_F11, Key::F11},   {SDL_SCANCODE_0, Key::Alpha0}};
    for (auto [code, key] : keys) {
        Frame({KeyEvent(SDL_KEYDOWN, code)});
        EXPECT_TRUE(Input::GetKeyDown(key)) << EnumName(key);
        // The key is let go before the next one is tried, so each press is tested alone.
        Frame({KeyEvent(SDL_KEYUP, code)});
    }
}

TEST_F(InputTest, LosingFocusCancelsFingersAndReleasesKeys) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT)});
    // Called between two frames; its effects appear in the next one, as a Canceled touch and a
    // key-up.
    sdl_->CancelAll();
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(Key::Right));
    Frame({MouseButton(SDL_MOUSEBUTTONUP, 10, 10)}); // the release after the cancel is ignored
    EXPECT_EQ(Input::touchCount(), 0);
}

// Plays one session twice, first as SDL events and then as a script, and expects equal touches in
// each frame.
TEST_F(InputTest, ScriptedInputReplaysTheSameTouchList) {
    const std::vector<std::vector<SDL_Event>> live = {
        {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 620), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D)},
        {MouseMotion(150, 600)},
        {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)},
        {},
        {MouseButton(SDL_MOUSEBUTTONUP, 150, 600), KeyEvent(SDL_KEYUP, SDL_SCANCODE_D)},
        {Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
        {},
    };
    // The first number on a line is the frame, counted from 0. Positions are already in pixels
    // from the bottom, so the mouse at (150,600) is written as 150 120 and the finger at the
    // window's centre as 640 360. Finger ids are the small mapped ones, so SDL's finger 7 appears
    // as 1.
    const char* script = R"(# the same session, as a replay would write it
0 finger_down 0 100 100
0 key_down D
1 finger_move 0 150 120
2 finger_down 1 640 360
4 finger_up 0 150 120
4 key_up D
5 finger_up 1 640 360
)";
    std::vector<std::vector<Touch>> recorded;
    std::vector<bool> held;
    for (const auto& events : live) {
        Frame(events);
        // Input is read through static functions that will describe the replay later, so the live
        // touches are copied frame by frame.
        recorded.push_back(Input::touches());
        held.push_back(Input::GetKey(Key::D));
    }

    Runtime replay;
    auto scripted = std::make_shared<ScriptedInputSource>();
    std::string error;
    ASSERT_TRUE(scripted->Parse(script, error)) << error;
    replay.GetSystem<InputSystem>().SetSource(scripted);
    for (size_t i = 0; i < recorded.size(); ++i) {
        replay.Step(1.0f / 60);
        const std::vector<Touch>& touches = Input::touches();
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same k.
        ASSERT_EQ(touches.size(), recorded[i].size()) << "frame " << i;
        for (size_t k = 0; k < touches.size(); ++k) {
            EXPECT_EQ(touches[k].fingerId, recorded[i][k].fingerId) << "frame " << i;
            EXPECT_EQ(touches[k].phase, recorded[i][k].phase) << "frame " << i;
            EXPECT_EQ(touches[k].position, recorded[i][k].position) << "frame " << i;
            EXPECT_EQ(touches[k].deltaPosition, recorded[i][k].deltaPosition) << "frame " << i;
        }
        EXPECT_EQ(Input::GetKey(Key::D), held[i]) << "frame " << i;
    }
    // The last event is in frame 5 and seven frames were played, so nothing may be left over.
    EXPECT_TRUE(scripted->finished());
}

TEST(ScriptedInputParseTest, RejectsBadLinesWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 key_down Space\nx key_down Space", "line 2: bad frame number \"x\""},
        {"-1 key_up A", "line 1: bad frame number \"-1\""},
        {"3 jump", "line 1: unknown event \"jump\""},
        {"3 key_down Shift", "line 1: unknown key \"Shift\""},
        {"3 key_down", "line 1: expected \"key_down <Key>\""},
        {"3 finger_down 0 10", "line 1: expected \"finger_down <id> <x> <y>\""},
        {"3 finger_move 0 10 nan", "line 1: bad position \"10 nan\""},
        {"3 finger_up -2 1 1", "line 1: bad finger id \"-2\""},
        {"\n\n5 finger_cancel 1 2", "line 3: expected \"finger_cancel <id>\""},
    };
    for (auto [text, message] : cases) {
        ScriptedInputSource source;
        // One event is present beforehand. The first case has a good line ahead of the bad one, so
        // this also shows that lines read before the fault are not added.
        source.Add(0, InputEvent::KeyDown(Key::A));
        std::string error;
        EXPECT_FALSE(source.Parse(text, error)) << text;
        EXPECT_EQ(error, message) << text;
        EXPECT_EQ(source.events().size(), 1u) << "a failed parse must keep the old script";
    }
}

// The script lists frame 2 before frame 0. Sorting must bring B to the front but leave A ahead of
// C, which share a frame.
TEST(ScriptedInputParseTest, OrdersEventsByFrameAndKeepsOrderWithinAFrame) {
    ScriptedInputSource source;
    std::string error;
    ASSERT_TRUE(source.Parse("2 key_down A  # late\n0 key_down B\n2 key_up C\n\n", error)) << error;
    std::vector<InputEvent> polled;
    // Each Poll moves on by one frame and appends to the vector without clearing it, so three
    // calls collect frames 0 to 2, including the empty frame 1.
    for (int frame = 0; frame < 3; ++frame)
        source.Poll(polled);
    ASSERT_EQ(polled.size(), 3u);
    EXPECT_EQ(polled[0], InputEvent::KeyDown(Key::B));
    EXPECT_EQ(polled[1], InputEvent::KeyDown(Key::A));
    EXPECT_EQ(polled[2], InputEvent::KeyUp(Key::C));
    EXPECT_TRUE(source.finished());
}

} // namespace
} // namespace engine
