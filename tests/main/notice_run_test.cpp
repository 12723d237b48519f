// The server notices in the game started as ./play starts it, against a server the test runs:
// the notices the control endpoint sets are asked for when the options popup's notices button is
// tapped, and shown in the notice popup, a detail button beside the one with a web link only.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/game_notice/game_notice_info_mgr.h"
#include "src/features/game_notice/ui/game_notice_manage.h"
#include "src/features/option/ui/option.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/scene_game/ui/hud.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using popup_index = ns_popup::popup_enum::index;

class NoticeRunTest : public tw_test::live_game_fixture {
 protected:
  NoticeRunTest() : live_game_fixture("tw_notice", 300) {}
  static ns_scene_game::hud* hud() {
    engine::app* a = engine::app::current();
    engine::game_object* canvas = a ? a->find(ns_scene_game::hud_builder::CANVAS_NAME) : nullptr;
    return canvas ? canvas->get_component<ns_scene_game::hud>() : nullptr;
  }
  template <class T>
  static T* ready(popup_index in_index) {
    auto& popups = ns_popup::popup_mgr::instance();
    auto* p = dynamic_cast<T*>(popups.get_item(in_index));
    return p && popups.is_show(in_index) && !p->did_click() ? p : nullptr;
  }
};

TEST_F(NoticeRunTest, TheOptionsNoticesButtonShowsTheServersNotices) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  // Two notices: the first with a web link, the second with a mail address.
  control(std::string("notice rows='공지\t내용\tMaintenance\tServers rest at noon.\thttps://example.com/n1\t\n") +
          "둘\t둘 내용\tEvent\tA new event starts.\tmailto:a@example.com\tm'");
  std::ostringstream out;
  std::string title0, desc1;
  bool detail0 = false, detail1 = true;
  bool korean = false;
  const int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game() && hud() != nullptr; },
        [] {
          hud()->onOptionClick();
          return true;
        },
        [] { return ready<ns_option::option>(popup_index::OPTION) != nullptr; },
        [] {
          engine::transform* btn =
              ready<ns_option::option>(popup_index::OPTION)->game_obj().transform().find("window/btn_notice");
          EXPECT_NE(btn, nullptr);
          return btn && engine::ui::click(&btn->game_obj());
        },
        [] {
          return ready<ns_game_notice::game_notice_manage>(popup_index::GAME_NOTICE_MANAGE) != nullptr &&
                 ns_game_notice::game_notice_info_mgr::instance().count() == 2;
        },
        [&] {
          const auto& w = ready<ns_game_notice::game_notice_manage>(popup_index::GAME_NOTICE_MANAGE)->get_widgets();
          korean = game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR;
          title0 = w.rows[0].txt_title->get_text();
          desc1 = w.rows[1].txt_desc->get_text();
          detail0 = w.rows[0].btn_detail->game_obj().active_self();
          detail1 = w.rows[1].btn_detail->game_obj().active_self();
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << out.str();
  // In the player's language: Korean reads Korean, any other English.
  EXPECT_EQ(title0, korean ? "공지" : "Maintenance");
  EXPECT_EQ(desc1, korean ? "둘 내용" : "A new event starts.");
  EXPECT_TRUE(detail0);
  EXPECT_FALSE(detail1);
}

}  // namespace
