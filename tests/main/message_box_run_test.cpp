// The mailbox in the game started as ./play starts it, against a server the test runs: a mail the
// control endpoint puts in the player's box is counted, listed with its text in the mailbox popup
// and taken, its star stones added once; the server then counts none.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using goods = ns_goods::goods_enum::goods_type;

class MessageBoxRunTest : public tw_test::live_game_fixture {
 protected:
  MessageBoxRunTest() : live_game_fixture("tw_message_box", 300) {}
  static ns_message_box::message_box_info_mgr& box() { return ns_message_box::message_box_info_mgr::instance(); }
};

TEST_F(MessageBoxRunTest, AMailPutInByTheServerIsListedAndTakenOnce) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream out;
  std::int64_t stones_before = -1;
  std::int64_t stones_after = -1;
  bool opened = false;
  std::string text;
  int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          // The player's record past the quest that opens the mailbox.
          ns_quest::quest_info_mgr_saved_data past;
          past.current_index = static_cast<ns_quest::quest_enum::index>(31);
          EXPECT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(past)));
          control("mail uid=" + game_info_mgr::instance().uid() + " goods=1 amount=1234 text_type=0");
          return true;
        },
        // Sent once the count of the scene's first entry has gone.
        [] { return ns_message_box::message_box_connect_mgr::instance().count_get(); },
        [] { return box().alarm_count() == 1; },
        [&] {
          stones_before = ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE);
          EXPECT_TRUE(ns_message_box::message_box_mgr::instance().show_manage());
          return true;
        },
        [&] {
          opened = opened || ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::MESSAGE_BOX_MANAGE);
          text = ns_message_box::message_box_text_info_mgr::instance().get_text(0);
          return opened && box().count() == 1 && !text.empty();
        },
        [] { return ns_message_box::message_box_mgr::instance().take_all(); },
        [] { return box().count() == 0 && ns_message_box::message_box_connect_mgr::instance().pending_numbers().empty(); },
        [&] {
          stones_after = ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE);
          // The server counts none now.
          return ns_message_box::message_box_connect_mgr::instance().count_get();
        },
        [] { return box().alarm_count() == 0; },
    };
  });
  ASSERT_EQ(rc, 0) << out.str();
  EXPECT_TRUE(opened) << out.str();
  EXPECT_FALSE(text.empty());
  ASSERT_GE(stones_before, 0) << out.str();
  EXPECT_EQ(stones_after, stones_before + 1234) << out.str();
}

}  // namespace
