// The offline reward in the game started as ./play starts it, against a server the test runs: a
// first run leaves a player past the first stage's quest; the server's clock then moves two hours
// on, and the second run's entry from the login asks for the time away, offers its rewards in the
// result popup and the stand-in's confirm pays the offered gold.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "src/features/offline_reward/ui/offline_mode_result.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using number = lib_infinity_number::infinity_number;
using index = ns_popup::popup_enum::index;

class OfflineRunTest : public tw_test::live_game_fixture {
 protected:
  OfflineRunTest() : live_game_fixture("tw_offline", 300) {}

  static const number* wallet_gold() {
    return ns_goods::goods_mgr::instance().get_value_infinity(ns_reward::reward_enum::type::GOODS,
                                                              static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
  }
  static ns_offline_mode::result::offline_mode_result* offer() {
    auto& popups = ns_popup::popup_mgr::instance();
    if (!popups.is_show(index::OFFLINE_MODE_RESULT)) return nullptr;
    return dynamic_cast<ns_offline_mode::result::offline_mode_result*>(popups.get_item(index::OFFLINE_MODE_RESULT));
  }
  static constexpr int PAST_QUEST = 31;
};

TEST_F(OfflineRunTest, TwoHoursAwayOfferTheirRewardsAndTheConfirmPaysTheGold) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [] {
          ns_quest::quest_info_mgr_saved_data past;
          past.current_index = static_cast<ns_quest::quest_enum::index>(PAST_QUEST);
          EXPECT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(past)));
          return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO);
        },
        [] { return ns_save_data::save_data_connect_mgr::instance().upload_succ_count() > 0; },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  // The first run made no offer: its player had not cleared a stage when it entered.
  EXPECT_EQ(first.str().find("player: takes the offline reward"), std::string::npos) << first.str();
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  control("clock offset=7200");

  std::ostringstream second;
  std::string time_text;
  std::unique_ptr<number> offered;
  std::unique_ptr<number> gold_before;
  std::unique_ptr<number> gold_after;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          const auto* p = offer();
          if (!p || !p->reward_data_list()) return false;
          time_text = p->txt_time() ? p->txt_time()->get_text() : "";
          const auto gold = p->reward_data_list()->get_item(ns_reward::reward_enum::type::GOODS,
                                                            static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
          if (gold && gold->value_infinity()) offered = std::make_unique<number>(gold->value_infinity());
          if (const number* w = wallet_gold()) gold_before = std::make_unique<number>(w);
          return true;
        },
        // The stand-in confirms; the grant follows the server's check.
        [] { return offer() == nullptr; },
        [&] {
          const number* w = wallet_gold();
          if (!w || !gold_before || !offered) return true;
          number expected(gold_before.get());
          expected.add(offered.get(), true);
          if (lib_infinity_number::util_infinity_number::instance().compare(w, &expected) ==
              lib_infinity_number::infinity_number_enum::SMALL)
            return false;
          gold_after = std::make_unique<number>(w);
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_NE(second.str().find("player: takes the offline reward"), std::string::npos) << second.str();
  // Two hours and the few seconds between the runs.
  EXPECT_EQ(time_text.rfind("2", 0), 0u) << time_text;
  ASSERT_NE(offered, nullptr) << second.str();
  EXPECT_GT(offered->real_value(), decimal(0));
  EXPECT_NE(gold_after, nullptr) << second.str();
}

}  // namespace
