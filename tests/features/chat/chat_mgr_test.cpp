/*
 * Checks how the chat stops its pending auto refresh timer, either for now or for good, and how
 * its ranking and message stores are emptied. The chat managers are singletons, so the fixture
 * resets them before and after each test, around an app that holds a real timer component.
 */
#include "src/features/chat/chat_mgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/services/game/timer.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"

namespace {

// A running app with the persistent timer; the chat's managers at a new instance's state.
class ChatMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clean();
    app_ = std::make_unique<engine::app>();
    // The app owns the timer object; timer_ is a plain pointer, valid only until TearDown resets
    // the app.
    timer_ = engine::game_object::create("timer")->add_component<ns_timer::timer>();
  }
  void TearDown() override {
    app_.reset();
    clean();
  }
  static void clean() {
    ns_chat::chat_mgr::instance().set_use_auto_refresh_timer(true);
    ns_chat::chat_info_mgr::instance().init();
    ns_chat::chat_ranking_info_mgr::instance().init();
  }

  std::unique_ptr<engine::app> app_;
  ns_timer::timer* timer_ = nullptr;
};

TEST_F(ChatMgrTest, StopAutoRefreshPausesOrSwitchesOff) {
  auto& chat = ns_chat::chat_mgr::instance();
  auto noop = [](const obj_list&) {};

  // With no timer pending, stopping reports false.
  EXPECT_FALSE(chat.stop_auto_refresh_timer(true));  // nothing pending
  ASSERT_TRUE(timer_->start_using_sec(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH, 3.0f, true, noop, nullptr, true));
  EXPECT_TRUE(chat.stop_auto_refresh_timer(true));
  EXPECT_TRUE(chat.use_auto_refresh_timer());
  // Started afresh, so the switching-off call below also has a pending timer to stop.
  ASSERT_TRUE(timer_->start_using_sec(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH, 3.0f, true, noop, nullptr, true));
  // false stops the timer and also clears the setting, which the call with true left on.
  EXPECT_TRUE(chat.stop_auto_refresh_timer(false));
  EXPECT_FALSE(chat.use_auto_refresh_timer());
  EXPECT_FALSE(timer_->is_exist(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH));
}

TEST_F(ChatMgrTest, ResetEmptiesTheRankingAndTheMessages) {
  auto& ranks = ns_chat::chat_ranking_info_mgr::instance();
  ranks.items()->add("u1", std::make_shared<ns_chat::chat_ranking_info>("u1", 3, 10));
  EXPECT_TRUE(ranks.reset());
  EXPECT_EQ(ranks.items()->count(), 0);
  EXPECT_TRUE(ns_chat::chat_info_mgr::instance().reset());
  EXPECT_TRUE(ns_chat::chat_info_mgr::instance().normal_list()->empty());
}

}  // namespace
