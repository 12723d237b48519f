/*
 * Checks how the tutorial and chat managers act on the shared timer: ending the tutorial drops its
 * pending step, and stopping the chat refresh either pauses it or switches it off. Each test
 * creates an app and a timer component first, then starts the timers that the managers are
 * expected to stop. The managers are singletons that outlive a test, so listeners are removed and
 * the changed chat setting is put back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/timer.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/features/tutorial/tutorial_mgr.h"

namespace {

using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_mgr;

TEST(TutorialMgrTest, NothingPlaysAndEndingTwiceIsRefused) {
  engine::app app;
  auto* t = engine::game_object::create("timer")->add_component<ns_timer::timer>();
  int tutorial_steps = 0;
  ASSERT_TRUE(t->start(ns_timer::timer_enum::type::TUTORIAL, 2, [&](const obj_list&) { ++tutorial_steps; }, nullptr, true));

  auto& mgr = tutorial_mgr::instance();
  EXPECT_FALSE(mgr.is_playing({tutorial_enum::index::NONE}));
  EXPECT_FALSE(mgr.is_playing_goods_hide());
  EXPECT_FALSE(mgr.skip_confirm());

  struct listener {
    int ends = 0;
    // Starts at a value the test does not expect, so reading NONE later proves that the event
    // delivered it.
    tutorial_enum::index last = tutorial_enum::index::CARD_FREE;
    void on_end(tutorial_enum::index i, bool skip) {
      ++ends;
      last = i;
      EXPECT_TRUE(skip);
    }
  } l;
  mgr.event_end.add(&l, &listener::on_end);
  EXPECT_TRUE(mgr.end(true));
  // The second call is refused and sends no event, so the listener still counts one end.
  EXPECT_FALSE(mgr.end(true));
  mgr.event_end.remove(&l, &listener::on_end);
  EXPECT_EQ(l.ends, 1);
  EXPECT_EQ(l.last, tutorial_enum::index::NONE);
  EXPECT_EQ(mgr.current_state(), tutorial_mgr::state::END);
  app.run_frames(3);
  EXPECT_EQ(tutorial_steps, 0);  // the pending step advance was dropped

  // The hub asks the tutorial whether to force-hide the goods bar: no tutorial, no forcing.
  struct goods {
    // Starts false, so true at the end shows both that the event arrived and that the bar was not
    // forced to hide.
    bool visible = false;
    void on(bool v, bool) { visible = v; }
  } g;
  game_event_mgr::instance().event_goods_visible.add(&g, &goods::on);
  EXPECT_TRUE(game_event_mgr::instance().dispatch_goods_visible(true, false));
  game_event_mgr::instance().event_goods_visible.remove(&g, &goods::on);
  EXPECT_TRUE(g.visible);
}

TEST(ChatMgrTest, StopAutoRefreshPausesOrSwitchesOff) {
  engine::app app;
  auto* t = engine::game_object::create("timer")->add_component<ns_timer::timer>();
  auto& chat = ns_chat::chat_mgr::instance();
  auto noop = [](const obj_list&) {};

  EXPECT_FALSE(chat.stop_auto_refresh_timer(true));  // nothing pending
  ASSERT_TRUE(t->start_using_sec(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH, 3.0f, true, noop, nullptr, true));
  EXPECT_TRUE(chat.stop_auto_refresh_timer(true));
  // True stops the pending timer but leaves auto refresh enabled.
  EXPECT_TRUE(chat.use_auto_refresh_timer());
  // Started again because the call above removed it.
  ASSERT_TRUE(t->start_using_sec(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH, 3.0f, true, noop, nullptr, true));
  EXPECT_TRUE(chat.stop_auto_refresh_timer(false));
  EXPECT_FALSE(chat.use_auto_refresh_timer());
  EXPECT_FALSE(t->is_exist(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH));
  // Undoes the switch-off for whatever uses the singleton next.
  chat.set_use_auto_refresh_timer(true);

  auto& ranks = ns_chat::chat_ranking_info_mgr::instance();
  ranks.items()->add("u1", std::make_shared<ns_chat::chat_ranking_info>("u1", 3, 10));
  EXPECT_TRUE(ranks.reset());
  EXPECT_EQ(ranks.items()->count(), 0);
  EXPECT_TRUE(ns_chat::chat_info_mgr::instance().reset());
  EXPECT_TRUE(ns_chat::chat_info_mgr::instance().normal_list()->empty());
}

}  // namespace
