// The chat in the game started as ./play starts it, two players on one local server: while the
// reader plays, the sender sends "hello, world" from the chat popup's field; the reader's ticker
// shows it, its comma stored full-width, within 10 s of game time of the send; a tap on the ticker
// opens the chat popup with the message in its list, and blocking the sender takes their rows
// out of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/ui/brief/chat_brief.h"
#include "src/features/chat/ui/manage/chat_manage.h"
#include "engine/window/png.h"
#include "src/main/idle_runner.h"
#include "src/main/login_stand_in.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/engine/window/xvfb_server.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using popup_index = ns_popup::popup_enum::index;

constexpr const char* SENT = "hello, world";
constexpr const char* STORED = "hello\xEF\xBC\x8C world";  // the comma full-width

class ChatRunTest : public tw_test::live_game_fixture {
 protected:
  ChatRunTest() : live_game_fixture("tw_chat", 300) {}

  static ns_chat::brief::chat_brief* ticker() {
    engine::app* a = engine::app::current();
    engine::game_object* canvas = a ? a->find(ns_scene_game::hud_builder::CANVAS_NAME) : nullptr;
    engine::transform* t = canvas ? canvas->transform().find("chat_brief") : nullptr;
    return t ? t->game_obj().get_component<ns_chat::brief::chat_brief>() : nullptr;
  }
  static ns_chat::manage::chat_manage* chat_popup() {
    auto& popups = ns_popup::popup_mgr::instance();
    auto* p = dynamic_cast<ns_chat::manage::chat_manage*>(popups.get_item(popup_index::CHAT_MANAGE));
    return p && popups.is_show(popup_index::CHAT_MANAGE) && !p->did_click() ? p : nullptr;
  }
  static bool stored_own_message() {
    for (const auto& m : *ns_chat::chat_info_mgr::instance().normal_list()) {
      if (m && m->msg() == STORED && m->uid() == game_info_mgr::instance().uid()) return true;
    }
    return false;
  }
  // A new player's way to the chat popup, where it types the message and sends it.
  static std::vector<std::function<bool()>> send_steps() {
    return {
        [] { return in_game() && ticker() != nullptr; },
        [] { return ns_chat::chat_mgr::instance().show_manage(ns_chat::chat_enum::type::NORMAL); },
        [] { return chat_popup() != nullptr; },
        tw_test::steps::settle(),
        [] {
          chat_popup()->input()->input_text()->set_text(SENT);
          return true;
        },
        // Taps send until the field is cleared: a screen the game opened by itself over the
        // popup takes a tap meant for the button.
        [] {
          ns_chat::manage::chat_manage* p = chat_popup();
          if (!p) return false;
          if (p->input()->msg().empty()) return true;
          engine::transform* send = p->game_obj().transform().find("window/contents/part_normal/btn_send");
          if (send) engine::ui::click(&send->game_obj());
          auto& popups = ns_popup::popup_mgr::instance();
          if (const auto* held = popups.index_list()) {
            std::vector<popup_index> others;
            for (popup_index i : *held) {
              if (i != popup_index::CHAT_MANAGE) others.push_back(i);
            }
            if (!others.empty()) popups.hide_all(others);
          }
          return false;
        },
    };
  }
  // A run of its own data folder.
  tenthwave::run_options options_in(const char* in_folder) const {
    tenthwave::run_options o = options();
    o.data_dir = (dir_ / in_folder).string();
    std::filesystem::create_directories(o.data_dir);
    return o;
  }
};

TEST_F(ChatRunTest, AMessageReachesTheOtherPlayersTickerAndBlockingTakesItsRowsOut) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  namespace fs = std::filesystem;
  const fs::path ready = dir_ / "reader_in_game", sent = dir_ / "message_sent", result = dir_ / "reader_result";
  // The reader, in a process of its own: in the game, it tells so and waits for the message to be
  // sent; then its ticker must show it within 10 s of game time. A tap on the ticker opens the
  // chat popup, where blocking the sender takes their rows out of the list. It writes what it saw.
  const pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    double sent_at = -1.0, shown_at = -1.0;
    std::string shown_text, sender_uid;
    int rows_before = -1, rows_after = -1, stored_after = -1;
    std::ostringstream out;
    // Headless frames run faster than the sender's process starts: a long guard of game time.
    tenthwave::run_options o = options_in("b");
    o.seconds = 100000.0;
    const int rc = tenthwave::run_game(o, out, [&](engine::app&) {
      script* s = script::add();
      s->steps = {
          [&] {
            if (!in_game() || ticker() == nullptr) return false;
            std::ofstream(ready) << "1";
            return true;
          },
          [&] {
            if (!fs::exists(sent)) return false;
            sent_at = engine::app::current()->unscaled_time();
            return true;
          },
          [&] {
            ns_chat::brief::chat_brief* t = ticker();
            if (!t->shown() || t->shown()->msg() != STORED) return false;
            shown_at = engine::app::current()->unscaled_time();
            shown_text = t->txt_msg()->get_text();
            sender_uid = t->shown()->uid();
            return true;
          },
          // The game may have opened a screen of its own over the HUD meanwhile (a day's
          // attendance, the time away): it closes them, then taps the ticker.
          [] {
            if (chat_popup() != nullptr) return true;
            auto& popups = ns_popup::popup_mgr::instance();
            if (popups.is_show(popup_index::CHAT_MANAGE)) return false;  // still fading in
            if (popups.is_show_anything()) {
              popups.hide_all(true, false);
            } else {
              engine::ui::click(ticker()->strip());
            }
            return false;
          },
          [&] {
            auto* list = chat_popup()->part()->get_list();
            if (list->data_count() < 1) return false;
            rows_before = list->data_count();
            const auto m = list->get_chat_info(0);
            // As the sender's card blocks them.
            return ns_chat::chat_block_info_mgr::instance().add_item(
                std::make_shared<ns_chat::chat_block_info>(m->uid(), m->name(), m->armor_index()));
          },
          [&] {
            rows_after = chat_popup()->part()->get_list()->data_count();
            stored_after = ns_chat::chat_info_mgr::instance().normal_count();
            return true;
          },
      };
    });
    std::ofstream(result) << rc << "\n"
                          << shown_at - sent_at << "\n"
                          << (shown_text == STORED) << "\n"
                          << (!sender_uid.empty() && sender_uid != game_info_mgr::instance().uid()) << "\n"
                          << rows_before << "\n"
                          << rows_after << "\n"
                          << stored_after << "\n";
    ::_exit(0);
  }
  // The sender, here, once the reader is in the game: types the message into the chat popup,
  // sends it and, once its own message is back in its store, tells the reader.
  bool reader_ended = false;
  while (!fs::exists(ready) && !reader_ended) {
    int early = 0;
    reader_ended = ::waitpid(reader, &early, WNOHANG) == reader;
    if (!reader_ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_FALSE(reader_ended) << "the reader's run ended before it was in the game";
  std::ostringstream out;
  const int rc = tenthwave::run_game(options_in("a"), out, [&](engine::app&) {
    script* s = script::add();
    s->steps = send_steps();
    s->steps.push_back([&] {
      if (!stored_own_message()) return false;
      std::ofstream(sent) << "1";
      return true;
    });
  });
  EXPECT_EQ(rc, 0) << out.str();
  if (!fs::exists(sent)) ::kill(reader, SIGKILL);  // the reader would wait for it to the end of its guard
  int status = -1;
  ASSERT_EQ(::waitpid(reader, &status, 0), reader);
  ASSERT_TRUE(fs::exists(sent)) << "the sender never saw its message stored\n" << out.str();
  std::ifstream in(result);
  int reader_rc = -1, shown_ok = 0, other_sender = 0, rows_before = -1, rows_after = -1, stored_after = -1;
  double delay = -1.0;
  ASSERT_TRUE(in >> reader_rc >> delay >> shown_ok >> other_sender >> rows_before >> rows_after >> stored_after)
      << "the reader wrote no result";
  EXPECT_EQ(reader_rc, 0);
  EXPECT_TRUE(shown_ok);
  EXPECT_TRUE(other_sender);
  EXPECT_GE(delay, 0.0);
  EXPECT_LE(delay, 10.0);
  EXPECT_EQ(rows_before, 1);
  EXPECT_EQ(rows_after, 0);
  EXPECT_EQ(stored_after, 1);  // the message stays stored; only the list hides it
}

// The chat popup in a real window (an X server of its own): a new player sends a message from the
// field and the list shows it; the run ends with a screenshot (TW_KEEP_SCREENSHOT=FILE keeps it).
TEST_F(ChatRunTest, TheChatPopupShowsInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  tenthwave::run_options o = options_in("w");
  o.display = tenthwave::display_mode::window;
  o.seconds = 600.0;  // a guard only: the script ends the run once the message shows
  o.seconds_given = true;
  o.screenshot = (dir_ / "chat.png").string();
  std::ostringstream log;
  int rows = -1;
  const int rc = tenthwave::run_game(o, log, [&](engine::app&) {
    auto* holder = engine::game_object::create("chat_window_player");
    holder->dont_destroy_on_load();
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
    script* s = script::add();
    s->steps = send_steps();
    s->steps.insert(s->steps.end(), {
        [&] {
          if (!chat_popup() || chat_popup()->part()->get_list()->data_count() < 1) return false;
          rows = chat_popup()->part()->get_list()->data_count();
          return true;
        },
        tw_test::steps::settle(),
    });
  });
  ASSERT_EQ(rc, 0) << log.str();
  EXPECT_EQ(rows, 1);
  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::filesystem::copy_file(dir_ / "chat.png", keep, std::filesystem::copy_options::overwrite_existing);
  }
  const auto shot = engine::png::read_file(dir_ / "chat.png");
  ASSERT_TRUE(shot) << log.str();
  EXPECT_GT(shot->width, 0);
}

}  // namespace
