/*
 * Puts hand-made events into SDL's own queue and checks what event_pump makes of them: pointer,
 * key and wheel state in input, focus changes on the app, and the quit and resized flags in its
 * result. Just SDL's event subsystem is started, so no window is opened. A frame pumps first and
 * steps the app afterwards, and the expectations read the state left by both.
 */
#include "engine/window/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/app.h"
#include "engine/input/input.h"

namespace {

using namespace engine;

class EventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Events left over in the queue would be pumped into the next test, so it is emptied both
    // before and after.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    input::reset();
    // With a height of 200 and a scale of 2, window point (10, 30) becomes (20, 200 - 60) = (20,
    // 140).
    pump.set_output(200, 2.0f, 2.0f);  // a drawable of twice the window's units
  }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    input::reset();
  }

  static void push_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    // SDL copies the event into its queue, so the local one may go out of scope.
    SDL_PushEvent(&e);
  }
  static void push_key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  }
  // One frame as the window runs it: events first, then the frame.
  event_pump::result frame() {
    const auto r = pump.pump();
    a.step();
    return r;
  }

  app a;
  event_pump pump;
};

TEST_F(EventPumpTest, AQuickClickIsAPressOnOneFrameAndAReleaseOnTheNext) {
  push_button(SDL_MOUSEBUTTONDOWN, 10, 30);
  // Both events wait in the queue for the same frame. The release is held back for the next one,
  // together with its position, or the game would never see the pointer down.
  push_button(SDL_MOUSEBUTTONUP, 12, 30);
  push_button(SDL_MOUSEBUTTONDOWN, 20, 30, SDL_BUTTON_RIGHT);  // other buttons are not the pointer
  frame();
  EXPECT_TRUE(input::pointer_held());
  EXPECT_EQ(input::pointer_position(), (vec2{20, 140}));  // pixels from the bottom left
  frame();
  EXPECT_FALSE(input::pointer_held());
  EXPECT_EQ(input::pointer_position(), (vec2{24, 140}));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 50;
  motion.motion.y = 0;
  SDL_PushEvent(&motion);
  frame();
  EXPECT_EQ(input::pointer_position(), (vec2{100, 200}));
}

TEST_F(EventPumpTest, KeysWheelAndClosing) {
  push_key(SDL_KEYDOWN, SDLK_ESCAPE);
  push_key(SDL_KEYUP, SDLK_ESCAPE);
  push_key(SDL_KEYDOWN, SDLK_KP_ENTER);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  // A flipped wheel reports the opposite sign, so 1.5 arrives as -1.5.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  SDL_PushEvent(&wheel);
  frame();
  EXPECT_TRUE(input::get_key_up(key::escape));  // Escape is the back key
  EXPECT_TRUE(input::get_key_down(key::enter));
  EXPECT_TRUE(input::get_key(key::enter));
  EXPECT_FLOAT_EQ(input::wheel_delta(), -1.5f);
  // Key edges and wheel movement last a single frame; an empty queue clears them.
  frame();
  EXPECT_FALSE(input::get_key_up(key::escape));
  EXPECT_FLOAT_EQ(input::wheel_delta(), 0.0f);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(frame().quit);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  SDL_PushEvent(&resize);
  // The flags belong to one pump, so the earlier quit must not show here.
  const auto r = frame();
  EXPECT_TRUE(r.resized);
  EXPECT_FALSE(r.quit);
}

// Leaving, minimising and restoring the window reach the app's focus listeners once per change,
// in order; a focus event the app already is in raises nothing.
TEST_F(EventPumpTest, WindowFocusAndMinimiseEventsChangeTheAppsFocus) {
  std::vector<bool> heard;
  a.on_focus_changed([&](bool in_has_focus) { heard.push_back(in_has_focus); });
  const auto push_window = [](Uint8 in_event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = in_event;
    SDL_PushEvent(&e);
  };
  push_window(SDL_WINDOWEVENT_FOCUS_GAINED);  // already focused
  push_window(SDL_WINDOWEVENT_FOCUS_LOST);
  push_window(SDL_WINDOWEVENT_MINIMIZED);  // still away
  frame();
  EXPECT_FALSE(a.has_focus());
  push_window(SDL_WINDOWEVENT_RESTORED);
  push_window(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  EXPECT_TRUE(a.has_focus());
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&e);
  // Going to the background is an event type of its own, not a window event, and must also take
  // the focus away.
  frame();
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

}  // namespace
