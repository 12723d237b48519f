// The console in a real window (an X server of the test's own), as `tenthwave_operator --window`
// opens it: a mouse click on the COUPON tab, pushed into the window's event queue as the
// operator's click, shows the coupon page. Skipped only when Xvfb is missing or cannot start.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/render/screen.h"
#include "engine/window/window.h"
#include "src/tools/operator/control.h"
#include "src/tools/operator/ui/op_screen.h"
#include "tests/engine/window/xvfb_server.h"
#include "tests/operator/op_console_fixture.h"

namespace {

using ns_op_tool::op_screen;

class OpWindowTest : public tw_test::op_console_fixture {};

// A left press and release at that point of the window (pixels from its top left corner).
void push_click(int in_x, int in_y) {
  for (Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = in_x;
    e.button.y = in_y;
    SDL_PushEvent(&e);
  }
}

TEST_F(OpWindowTest, AClickOnTheCouponTabShowsTheCouponPage) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error, "1920x1080x24")) GTEST_SKIP() << error;
  start_server();
  start_console();
  op_screen& screen = *op_screen::current();
  ASSERT_TRUE(screen.is_shown("control/user"));
  engine::screen::set_size(op_screen::WIDTH, op_screen::HEIGHT);
  {
    engine::window window;
    ASSERT_TRUE(window.open("tenthwave operator", error)) << error;
    // The COUPON tab: the second of the row at the control's top left corner (24, 20), 180 wide
    // with 8 between, 52 high.
    // Pushed once the window has run a few frames, as the operator's click comes while it shows.
    int frames = 0;
    const int watch = app_->add_system(engine::frame_phase::late_update, [&screen, &frames](engine::app& a) {
      if (++frames == 10) push_click(24 + 188 + 90, 20 + 26);
      if (screen.is_shown("control/coupon")) a.quit();
    });
    // Runs until the coupon page shows (60 s only bounds a failure).
    window.run(*app_, 60.0);
    app_->remove_system(watch);
  }
  EXPECT_TRUE(screen.is_shown("control/coupon"));
  EXPECT_FALSE(screen.is_shown("control/user"));
  EXPECT_EQ(console_->tabs().current(), static_cast<int>(ns_op_tool::control::type::COUPON));
  settle();
}

}  // namespace
