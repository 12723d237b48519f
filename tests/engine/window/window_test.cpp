#include "engine/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "window_fixture.h"
#include "xvfb_server.h"

namespace {

using namespace engine;
using window_test::WindowTest;

class WindowBackendTest : public WindowTest {
 protected:
  void push_button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(w.native());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void push_key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(w.native());
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  }
  window_test::xvfb_server x;
  engine::window w;
};

TEST_F(WindowBackendTest, ClicksKeysResizeAndCloseReachTheEngine) {
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;
  auto* canvas = make_canvas("ui");
  auto* btn_obj = make_box(canvas, "btn", 100, 50, 100, 50);
  int clicks = 0;
  btn_obj->add_component<ui::button>()->on_click().add([&clicks] { ++clicks; });
  game_object::create("EventSystem")->add_component<ui::event_system>();
  int escapes = 0;
  a.add_system(frame_phase::update, [&escapes](app&) { escapes += input::get_key_up(key::escape) ? 1 : 0; });

  ASSERT_TRUE(w.open("window test", error)) << error;
  EXPECT_EQ(screen::width(), 400);
  EXPECT_EQ(screen::height(), 200);
  // A press and release at the button's centre (window coordinates from the top left), pushed
  // together: they arrive between the same two frames and still make one click.
  push_button(SDL_MOUSEBUTTONDOWN, 150, 125);
  push_button(SDL_MOUSEBUTTONUP, 150, 125);
  push_key(SDL_KEYDOWN, SDLK_ESCAPE);
  push_key(SDL_KEYUP, SDLK_ESCAPE);
  w.run(a, 0.2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(escapes, 1);
  EXPECT_GT(w.frames_drawn(), 0);  // how many depends on the machine's load, not on the backend

  // The screen (and so every canvas) follows the window's size.
  SDL_SetWindowSize(w.native(), 640, 360);
  for (int i = 0; i < 20 && screen::width() != 640; ++i) w.run(a, 0.05);
  EXPECT_EQ(screen::width(), 640);
  EXPECT_EQ(screen::height(), 360);
  EXPECT_EQ(ui::rect_transform::of(*canvas).size(), (vec2{640, 360}));
  const auto shot = w.capture(a);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 640);
  const std::uint8_t* button = shot->at(150, 360 - 75);  // the button keeps its place from the bottom left
  EXPECT_GT(button[0] + button[1] + button[2], 0);
  EXPECT_EQ(shot->at(400, 100)[0] + shot->at(400, 100)[1] + shot->at(400, 100)[2], 0);

  // A resolution the game asks for resizes the window.
  screen::set_resolution(500, 300, false);
  for (int i = 0; i < 20; ++i) w.run(a, 0.05);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w.native(), &ww, &wh);
  EXPECT_EQ(ww, 500);
  EXPECT_EQ(wh, 300);
  EXPECT_EQ(screen::width(), 500);

  // Closing the window ends the run long before its time is up.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const auto begin = std::chrono::steady_clock::now();
  w.run(a, 30.0);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
  w.close();
  EXPECT_FALSE(w.is_open());
}

// While the window is open the game's clipboard is the desktop's: a copy reaches other programs
// and their copies come back; once it closes the in-process clipboard serves again.
TEST_F(WindowBackendTest, TheClipboardIsTheDesktopsWhileTheWindowIsOpen) {
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;
  ASSERT_TRUE(w.open("window test", error)) << error;
  application::set_clipboard_text("QWERTY2345");
  char* desktop = SDL_GetClipboardText();
  EXPECT_STREQ(desktop, "QWERTY2345");
  SDL_free(desktop);
  ASSERT_EQ(SDL_SetClipboardText("from elsewhere"), 0);
  EXPECT_EQ(application::clipboard_text(), "from elsewhere");
  w.close();
  application::set_clipboard_text("kept here");
  EXPECT_EQ(application::clipboard_text(), "kept here");
  application::reset();
}

}  // namespace
