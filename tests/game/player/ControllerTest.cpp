// A game controller drives Norix through the window's input: the stick and the d-pad run, A jumps,
// and a pad unplugged mid-run leaves nothing held.
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "tests/game/player/NorixFixture.h"

#include <SDL.h>

using namespace playertest;

namespace {

// SDL_Event is a union, so cbutton.type and e.type share storage. The fields not set here stay
// zero, the device id included.
SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.type = type;
    e.cbutton.button = button;
    return e;
}

// The value runs from -32768 to 32767 with 0 at rest; negative is left on the X axes.
SDL_Event Stick(Sint16 value, Uint8 axis = SDL_CONTROLLER_AXIS_LEFTX) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

SDL_Event Unplugged() {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
    // Differs from the id 0 that the button and stick events carry, so what is held has to be
    // released without the ids matching.
    e.cdevice.which = 7;
    return e;
}

class ControllerTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        pad = std::make_shared<engine::SdlInputSource>();
        // The base SetUp creates the runtime used here. From now on events reach the game through
        // pad, without a real device.
        rt->GetSystem<engine::InputSystem>().SetSource(pad);
        // Long enough that the running tests don't reach an edge.
        Block(-200, 200, 0);
        AddPanels();
        norix = SpawnNorix({0, 0.5f, 0});
    }
    // Passes the event on and then runs frames, because the game sees the input only when a frame
    // runs.
    void Handle(const SDL_Event& e, int frames = 1) {
        pad->Handle(e);
        Frames(frames);
    }
    float VelocityX() const { return Speed(norix).x; }

    std::shared_ptr<engine::SdlInputSource> pad;
    Game::Norix* norix = nullptr;
};

TEST_F(ControllerTest, TheStickAndThePadRunNorixBothWaysAndALightTouchDoesNothing) {
    struct Case {
        const char* what;
        SDL_Event press, release;
        float sign;
    } cases[] = {
        {"stick right", Stick(30000), Stick(0), 1},
        {"stick left", Stick(-30000), Stick(0), -1},
        {"d-pad right", Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
         Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 1},
        {"d-pad left", Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
         Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT), -1},
    };
    // One player goes through all cases, so each release has to bring it back to rest before the
    // next press.
    for (const Case& c : cases) {
        Handle(c.press, 10);
        EXPECT_FLOAT_EQ(VelocityX(), c.sign * Constants::GameConstants::NORIX_SPEED) << c.what;
        Handle(c.release, 3);
        EXPECT_FLOAT_EQ(VelocityX(), 0) << c.what;
    }
    // Inside the dead zone, and on the other stick, the player stands.
    Handle(Stick(8000), 5);
    // The left stick still rests at 8000, about a quarter of its range, while the right one is
    // pushed.
    Handle(Stick(30000, SDL_CONTROLLER_AXIS_RIGHTX), 5);
    EXPECT_FLOAT_EQ(VelocityX(), 0);
}

TEST_F(ControllerTest, AJumpsOnceForEachPress) {
    Handle(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    // A jump starts at 16; the lower bound leaves room for the gravity of the frame that has
    // already run.
    EXPECT_GT(Speed(norix).y, 10);
    // Waits until the player is at rest, so a second jump in the following frames would show as
    // upward speed.
    FramesUntil([&] { return norix->movement->isGrounded && Speed(norix).y == 0; }, 240);
    // Held down, A does not jump again on landing.
    Frames(20);
    EXPECT_FLOAT_EQ(Speed(norix).y, 0);
    // The button has to come up before another press can count as new.
    Handle(Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A));
    Handle(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    EXPECT_GT(Speed(norix).y, 10);
}

TEST_F(ControllerTest, UnpluggingThePadMidRunStopsNorix) {
    Handle(Stick(32767), 10);
    ASSERT_GT(VelocityX(), 0);
    Handle(Unplugged(), 3);
    EXPECT_FLOAT_EQ(VelocityX(), 0);
    // The stick's last report after the loss changes nothing twice over.
    Handle(Stick(0), 3);
    EXPECT_FLOAT_EQ(VelocityX(), 0);
}

TEST_F(ControllerTest, PadAndKeyboardTogetherDoNotReleaseEachOther) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_RIGHT;
    Handle(key);
    Handle(Stick(30000), 5);
    // The stick's return to rest may end only its own hold on the direction, not the key's.
    Handle(Stick(0), 5);
    EXPECT_FLOAT_EQ(VelocityX(), Constants::GameConstants::NORIX_SPEED) << "the key still holds";
    key.type = key.key.type = SDL_KEYUP;
    Handle(key, 3);
    EXPECT_FLOAT_EQ(VelocityX(), 0);
}

} // namespace

TEST_F(ControllerTest, StartPressesEscapeWhichPausesAndBacksOutOfMenus) {
    pad->Handle(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
    // The three states follow each other: the first frame reports the press, the second only that
    // the key is held, and the frame after the release reports the key as up.
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Escape));
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::Escape));
    pad->Handle(Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START));
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::Key::Escape));
    // Buttons the game has no use for press nothing.
    pad->Handle(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y));
    Frames(1);
    EXPECT_FALSE(engine::Input::anyKeyDown());
}
