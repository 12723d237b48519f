// The mailbox in the game started as ./play starts it, against a server the test runs: a player
// whose server copy is past the quest that opens the mailbox starts on an emptied data folder,
// takes that copy, and a mail the control endpoint puts in the box is counted, listed with its
// text in the mailbox popup and taken, its star stones added once; the server then counts none.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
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
#include "src/services/game/timer.h"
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

  // A first run leaves the server a copy of the player past the quest that opens the mailbox
  // (the auto save's upload); the local files then go, all but the account's.
  void leave_a_server_copy_past_the_mailbox_quest(std::string& out_uid) {
    std::ostringstream first;
    const int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
      script* s = script::add();
      s->steps = {
          [] { return in_game(); },
          [&] {
            out_uid = game_info_mgr::instance().uid();
            ns_quest::quest_info_mgr_saved_data past;
            past.current_index = static_cast<ns_quest::quest_enum::index>(PAST_QUEST);
            EXPECT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(past)));
            return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO);
          },
          [] { return ns_save_data::save_data_connect_mgr::instance().upload_succ_count() > 0; },
      };
    });
    ASSERT_EQ(rc, 0) << first.str();
    ASSERT_EQ(out_uid.size(), 16u) << first.str();
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "data")) {
      if (e.path().filename() != "save_data_game.dat") std::filesystem::remove_all(e.path());
    }
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
    // Only the server's copy can bring the quest back.
    ASSERT_LT(ns_quest::quest_info_mgr::instance().current_index(), PAST_QUEST);
  }

  static constexpr int PAST_QUEST = 31;
};

TEST_F(MessageBoxRunTest, AMailPutInByTheServerIsListedAndTakenOnce) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::string uid;
  ASSERT_NO_FATAL_FAILURE(leave_a_server_copy_past_the_mailbox_quest(uid));
  std::ostringstream out;
  std::int64_t stones_before = -1;
  std::int64_t stones_after = -1;
  bool opened = false;
  int quest_at_start = -1;
  std::string text;
  int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          EXPECT_EQ(game_info_mgr::instance().uid(), uid);
          quest_at_start = ns_quest::quest_info_mgr::instance().current_index();
          control("mail uid=" + uid + " goods=1 amount=1234 text_type=0");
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
  EXPECT_EQ(quest_at_start, PAST_QUEST) << out.str();
  EXPECT_TRUE(opened) << out.str();
  EXPECT_FALSE(text.empty());
  ASSERT_GE(stones_before, 0) << out.str();
  EXPECT_EQ(stones_after, stones_before + 1234) << out.str();
}

}  // namespace
