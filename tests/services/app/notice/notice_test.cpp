// Toasts: one at a time, replaced in place, timed on the real clock.
#include "src/services/app/notice/ui/notice.h"

#include <gtest/gtest.h>

#include "src/services/app/notice/notice_mgr.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using index = ns_popup::popup_enum::index;

class notice_test : public popup_fixture {
 protected:
  static ns_notice::notice_mgr& notices() { return ns_notice::notice_mgr::instance(); }
  static ns_notice::notice* toast() { return held<ns_notice::notice>(index::NOTICE); }
  static std::string text() { return toast() ? toast()->txt()->get_text() : std::string("<none>"); }
};

TEST_F(notice_test, two_requests_in_one_frame_make_one_toast_with_the_first_text) {
  EXPECT_TRUE(notices().show_notice("first"));
  EXPECT_TRUE(notices().show_notice("second"));
  EXPECT_FALSE(notices().show_notice(""));
  frames(3);
  ASSERT_NE(toast(), nullptr);
  EXPECT_EQ(text(), "first");
  EXPECT_EQ(popups().get_layer(ns_popup::popup_enum::layer::NOTICE)->transform().child_count(), 1);
  EXPECT_TRUE(toast()->img_bg()->enabled());
}

TEST_F(notice_test, a_new_toast_replaces_the_shown_one_and_restarts_its_time) {
  notices().show_notice("first");
  frames(2);
  frames(90);  // 1.5 s of the first 2 s
  auto* first = toast();
  ASSERT_NE(first, nullptr);
  notices().show_notice("second", engine::color(0.0f, 1.0f, 0.0f, 1.0f), false, 2.0f, false);
  frames(1);
  ASSERT_EQ(toast(), first);  // the same object, changed in place
  EXPECT_EQ(text(), "second");
  EXPECT_EQ(first->txt()->get_color().g, 1.0f);
  EXPECT_FALSE(first->img_bg()->enabled());
  frames(60);  // 1 s: the first toast's time is long over, the second's is not
  EXPECT_NE(toast(), nullptr);
  frames(70);  // past 2 s and the fade
  EXPECT_EQ(toast(), nullptr);
}

TEST_F(notice_test, a_toast_raised_while_paused_still_closes_on_real_time_without_fade) {
  game_info_mgr::instance().set_is_pause(true);
  ASSERT_TRUE(notices().show_notice("paused", engine::color(1.0f, 1.0f, 1.0f, 1.0f), false, 0.5f, true));
  frames(1);
  ASSERT_NE(toast(), nullptr);  // opened within the call
  frames(29);
  EXPECT_NE(toast(), nullptr);
  frames(2);
  EXPECT_EQ(toast(), nullptr);  // closed at once when its time ran out
}

TEST_F(notice_test, error_toasts_are_red_and_fall_back_to_the_generic_error_text) {
  notices().show_error_notice("");
  frames(2);
  ASSERT_NE(toast(), nullptr);
  EXPECT_EQ(text(), lang_mgr::instance().get_text("ERROR_NONE"));
  EXPECT_FALSE(text().empty());
  const engine::color c = toast()->txt()->get_color();
  EXPECT_EQ(c.r, 1.0f);
  EXPECT_EQ(c.g, 0.0f);
  notices().show_error_notice_using_str("no gold");
  frames(1);
  EXPECT_EQ(text(), "no gold");
  EXPECT_TRUE(notices().hide_notice());
  settle();
  EXPECT_EQ(toast(), nullptr);
}

TEST_F(notice_test, the_loading_toast_stays_until_hidden_and_the_variants_without_a_screen_refuse) {
  notices().show_notice_load_info_ing();
  frames(2);
  app_->run_seconds(30.0);
  EXPECT_EQ(text(), lang_mgr::instance().get_text("LOAD_INFO_ING"));
  notices().hide_notice();
  settle();
  EXPECT_EQ(toast(), nullptr);
  // Their popups have no registry row: a caller of these is wrong until their subsystems are built.
  tw_test::expect_error no_row("show : popup without a registry row : NOTICE_");
  EXPECT_FALSE(notices().show_notice_mission_complete("done", 3, false, engine::color(), 2.0f));
  EXPECT_FALSE(notices().show_notice_daily_mission_complete("done", false, engine::color(), 2.0f));
  EXPECT_FALSE(notices().show_notice_with_talk_img("hi", nullptr, false, ns_notice::notice_enum::dir::LEFT,
                                                   engine::color(), 2.0f));
  EXPECT_EQ(no_row.count(), 3);
}

}  // namespace
