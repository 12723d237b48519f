// The common, confirm, exit, disconnect and load-wait popups, closed the ways a player closes them.
#include "src/services/app/popup/ui/common_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/ui/common_confirm_popup.h"
#include "src/services/app/popup/ui/exit_confirm.h"
#include "src/services/app/popup/ui/load_ing.h"
#include "src/services/game/conf.h"
#include "tests/services/app/popup_fixture.h"

namespace {

using index = ns_popup::popup_enum::index;

// Opens the standard popups through popups() and closes them by click, key or code, then compares
// how often the callbacks ran. Tests pass on_ok and on_cancel, which count into ok and cancel, so
// a test that opens several popups resets the counters between rounds. Input follows a settle(),
// because a popup that is still fading in ignores it. The part() helper looks a child up afresh on
// each call, since every round opens the popup again.
class common_popup_test : public popup_fixture {
 protected:
  // The disconnect test leaves a quit request on the application, which would otherwise carry over
  // into the next test.
  void TearDown() override {
    popup_fixture::TearDown();
    engine::application::reset();
  }

  // Gives null both when the popup is not held and when the path does not exist, so a test may ask
  // for a part that has just gone.
  engine::game_object* part(index in_index, const char* in_path) {
    auto* p = popups().get_item(in_index);
    if (!p) return nullptr;
    auto* t = p->transform().find(in_path);
    return t ? &t->game_obj() : nullptr;
  }
  void tap_background() {
    engine::ui::click_at({20.0f, 20.0f});
    settle();
  }
  // A failed ASSERT leaves just this helper. The calling test runs on and fails at its own checks.
  void tap(index in_index, const char* in_path) {
    auto* obj = part(in_index, in_path);
    ASSERT_NE(obj, nullptr) << in_path;
    engine::ui::click(obj);
    settle();
  }
  void press_return() {
    // The key is released first and a frame run after it, so that the popup can see the release
    // before settle() waits for the closing.
    engine::ui::key_up(engine::key::enter);
    frames(1);
    settle();
  }

  int ok = 0;
  int cancel = 0;
  obj_list ok_seen;
  logic::enums::callback_with_obj on_ok = [this](const obj_list& l) {
    ++ok;
    ok_seen = l;
  };
  logic::enums::callback_with_obj on_cancel = [this](const obj_list&) { ++cancel; };
};

TEST_F(common_popup_test, a_one_button_popup_reports_ok_exactly_once_however_it_closes) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"ok button", [this] { tap(index::COMMON_POPUP, "window/btn_yes"); }},
      {"background tap", [this] { tap_background(); }},
      {"return key", [this] { press_return(); }},
      {"back key", [this] { back_and_settle(); }},
  };
  // Each round opens the popup anew with ok back at 0, so a count of 1 means that this way of
  // closing reported once, neither missing nor doubled.
  for (const auto& [name, close] : ways) {
    ok = 0;
    auto mine = util_mgr::instance().make_obj_list(42);
    ASSERT_TRUE(popups().show_common_popup("title", "text", on_ok, mine, nullptr, nullptr, true, false));
    // The frames bring the popup up and settle() lets its fade end. Closing it earlier would test
    // the ignored input instead.
    frames(2);
    settle();
    ASSERT_TRUE(popups().is_show(index::COMMON_POPUP)) << name;
    EXPECT_FALSE(part(index::COMMON_POPUP, "window/btn_no")->active_self()) << name;
    EXPECT_EQ(part(index::COMMON_POPUP, "window/btn_yes/Text")->get_component<engine::ui::text>()->get_text(),
              lang_mgr::instance().get_text("CONFIRM"));
    close();
    EXPECT_FALSE(popups().is_show(index::COMMON_POPUP)) << name;
    EXPECT_EQ(ok, 1) << name;
    // The list given with on_ok has to come back to the callback.
    EXPECT_EQ(ok_seen, mine) << name;
  }
}

TEST_F(common_popup_test, a_two_button_popup_reports_only_the_button_pressed) {
  // One way to close and the counts expected from it. Yes gives 1 and 0, no gives 0 and 1, while
  // the close button and the back key give 0 and 0: dismissing the question is not an answer.
  struct way {
    const char* name;
    std::function<void()> close;
    int ok, cancel;
  };
  const std::vector<way> ways = {
      {"yes", [this] { tap(index::COMMON_POPUP, "window/btn_yes"); }, 1, 0},
      {"no", [this] { tap(index::COMMON_POPUP, "window/btn_no"); }, 0, 1},
      {"close button", [this] { tap(index::COMMON_POPUP, "window/btn_close"); }, 0, 0},
      {"back key", [this] { back_and_settle(); }, 0, 0},
  };
  for (const auto& w : ways) {
    ok = cancel = 0;
    popups().show_common_popup("title", "question", on_ok, nullptr, on_cancel, nullptr, true, true);
    frames(2);
    settle();
    EXPECT_TRUE(part(index::COMMON_POPUP, "window/btn_close")->active_self());
    tap_background();  // a two-button popup ignores the background
    ASSERT_TRUE(popups().is_show(index::COMMON_POPUP)) << w.name;
    w.close();
    EXPECT_FALSE(popups().is_show(index::COMMON_POPUP)) << w.name;
    EXPECT_EQ(ok, w.ok) << w.name;
    EXPECT_EQ(cancel, w.cancel) << w.name;
  }
}

TEST_F(common_popup_test, the_shortcuts_refuse_an_empty_text) {
  EXPECT_FALSE(popups().show_common_popup("title", ""));
  EXPECT_FALSE(popups().show_common_confirm_popup("t", "", on_ok, nullptr, on_cancel, nullptr, "", true));
  // A refused popup must not turn up late either, so a few frames pass before the check.
  frames(3);
  EXPECT_FALSE(popups().is_show(index::COMMON_POPUP));
  // A popup closable by the back key, without close button.
  ASSERT_TRUE(popups().show_common_popup("title", "text"));
  frames(2);
  EXPECT_TRUE(popups().is_hide_using_back_btn(index::COMMON_POPUP));
  EXPECT_FALSE(part(index::COMMON_POPUP, "window/btn_close")->active_self());
}

TEST_F(common_popup_test, the_confirm_popup_reports_cancel_for_every_way_but_confirm) {
  popups().show_common_confirm_popup("t", "sure?", on_ok, nullptr, on_cancel, nullptr, "Sell", true);
  frames(2);
  settle();
  EXPECT_EQ(part(index::COMMON_CONFIRM_POPUP, "window/btn_confirm/Text")->get_component<engine::ui::text>()->get_text(),
            "Sell");
  tap_background();
  ASSERT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  // Here the back key counts as cancel, unlike in the two-button popup, where it reports nothing.
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(ok, 0);

  // Confirm and the close button in one frame: only the first counts.
  cancel = 0;
  popups().show_common_confirm_popup("t", "sure?", on_ok, nullptr, on_cancel, nullptr, "", true);
  frames(2);
  settle();
  // No frame runs between the two clicks, so the second reaches a popup that has already taken its
  // answer. The null check covers a close button that can no longer be found.
  engine::ui::click(part(index::COMMON_CONFIRM_POPUP, "window/btn_confirm"));
  if (auto* close = part(index::COMMON_CONFIRM_POPUP, "window/btn_close")) engine::ui::click(close);
  settle();
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 0);
  EXPECT_FALSE(popups().is_show(index::COMMON_CONFIRM_POPUP));
}

TEST_F(common_popup_test, return_is_ignored_while_the_popup_fades_in) {
  popups().show_common_confirm_popup("t", "sure?", on_ok, nullptr, on_cancel, nullptr, "", true);
  frames(2);
  // During the fade did_click() is already true, as if a button had been pressed, and that state
  // holds the return key off. Once settled, the same key confirms.
  ASSERT_TRUE(held<ns_popup::popup>(index::COMMON_CONFIRM_POPUP)->did_click());
  engine::ui::key_up(engine::key::enter);
  frames(1);
  EXPECT_EQ(ok, 0);
  settle();
  EXPECT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  press_return();
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(popups().is_show(index::COMMON_CONFIRM_POPUP));
}

TEST_F(common_popup_test, exit_confirm_opens_over_the_pause_and_ends_it_when_closed) {
  int yes = 0, no = 0;
  logic::enums::callback on_yes = [&yes] { ++yes; };
  logic::enums::callback on_no = [&no] { ++no; };
  // Cleared first, so that finding it set later proves the review button did it.
  game_info_mgr::instance().set_did_show_review_popup(false);
  auto open_exit = [&] {
    // The pause is set before each opening, so that the check after closing shows the popup ended
    // it.
    game_info_mgr::instance().set_is_pause(true);
    ASSERT_TRUE(popups().show_using_params(index::EXIT_CONFIRM, std::string("Leave"), std::string("Leave now?"),
                                           std::string("Leave"), on_yes, on_no));
    frames(1);  // opened within the call: no fade
    ASSERT_TRUE(popups().is_show(index::EXIT_CONFIRM));
    EXPECT_EQ(held<ns_popup::popup>(index::EXIT_CONFIRM)->state(), ns_popup::popup_enum::state::NORMAL);
  };
  open_exit();
  EXPECT_EQ(part(index::EXIT_CONFIRM, "window/btn_yes/Text")->get_component<engine::ui::text>()->get_text(), "Leave");
  tap(index::EXIT_CONFIRM, "window/btn_review");
  EXPECT_TRUE(game_info_mgr::instance().did_show_review_popup());  // the forced store review
  // The review button leaves the popup open, and the player still has to choose.
  EXPECT_TRUE(popups().is_show(index::EXIT_CONFIRM));
  tap(index::EXIT_CONFIRM, "window/btn_yes");
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(popups().is_show(index::EXIT_CONFIRM));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());

  open_exit();
  // No settle() follows: the popup has to be gone by the time back() returns.
  back();
  EXPECT_FALSE(popups().is_show(index::EXIT_CONFIRM));
  // The sum is 1 from the yes of the first round. A callback run by the back key would make it 2.
  EXPECT_EQ(yes + no, 1);  // the back key runs neither
  EXPECT_FALSE(game_info_mgr::instance().is_pause());

  // Without a yes callback nothing opens.
  popups().show_using_params(index::EXIT_CONFIRM, std::string("t"), std::string("d"), std::string("y"),
                             logic::enums::callback{}, on_no);
  // Frames pass so that a popup opened with a delay would be noticed.
  frames(3);
  EXPECT_FALSE(popups().is_show(index::EXIT_CONFIRM));
}

TEST_F(common_popup_test, the_disconnect_popup_ends_only_by_relogin_or_quit) {
  // Emptied so that front() is the first notice caused by this popup, not one left from the setup.
  bar_.heard.clear();
  open(index::DISCONNECT, util_mgr::instance().make_obj_list(std::string("time out")));
  ASSERT_TRUE(popups().is_show(index::DISCONNECT));
  ASSERT_FALSE(bar_.heard.empty());
  EXPECT_FALSE(bar_.heard.front());  // the popup hides the currency bar as it comes up
  EXPECT_TRUE(part(index::DISCONNECT, "window/btn_relogin")->active_self());  // not the login scene
  EXPECT_FALSE(part(index::DISCONNECT, "window/txt_debug")->active_self());
  EXPECT_EQ(part(index::DISCONNECT, "window/txt_version")->get_component<engine::ui::text>()->get_text(),
            lang_mgr::instance().get_text("GAME_VERSION") + " : " + conf::CLIENT_VERSION());
  // Neither the back key nor a background tap may dismiss it, as the player would then go on
  // without a connection.
  back_and_settle();
  tap_background();
  EXPECT_TRUE(popups().is_show(index::DISCONNECT));
  tap(index::DISCONNECT, "window/btn_exit");
  EXPECT_TRUE(game_mgr::instance().did_quit());
  EXPECT_TRUE(engine::application::quit_requested());
  // The popup is still held after the exit button: quitting is requested, but the popup does not
  // close itself.
  EXPECT_TRUE(held<ns_popup::popup>(index::DISCONNECT)->did_click());  // a second press is ignored
}

TEST_F(common_popup_test, the_load_wait_box_closes_only_by_its_opener) {
  open(index::LOAD_ING, nullptr);
  ASSERT_TRUE(popups().is_show(index::LOAD_ING));
  const auto& lang = lang_mgr::instance();
  // The description is two language texts joined by a line break, so the expected value is built
  // from the same keys.
  EXPECT_EQ(part(index::LOAD_ING, "window/txt_desc")->get_component<engine::ui::text>()->get_text(),
            lang.get_text("LOAD_ING") + "\n" + lang.get_text("WAIT_NOTICE"));
  back_and_settle();
  tap_background();
  EXPECT_TRUE(popups().is_show(index::LOAD_ING));
  // Closing by code works where the back key and the background tap above did nothing.
  popups().hide(index::LOAD_ING, true);
  settle();
  EXPECT_FALSE(popups().is_show(index::LOAD_ING));
}

}  // namespace
