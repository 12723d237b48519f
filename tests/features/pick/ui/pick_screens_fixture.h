// The gacha screens' fixture: the GAME scene as ./play runs it (tables, rewards, popups and timers
// live), the packet clients holding every request (the session signed in, the server clock set),
// and helpers to find table rows by star, make reward lists and step the game by its clocks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/features/equipment/local_data.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "src/services/net/ip_info_mgr.h"
#include "tests/held_requests.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace pick_screens_test {

using kind = ns_pick::pick_enum::index;
using count = ns_pick::pick_enum::count_type;
using rtype = ns_reward::reward_enum::type;
using reward_ptr = std::shared_ptr<ns_reward::reward_data>;
using popup_index = ns_popup::popup_enum::index;
constexpr std::int64_t NOW = 1'800'000'000;

class PickScreensTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(21);
    run(2);
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    const std::vector<std::string> time{"", std::to_string(NOW)};
    game_connect_mgr::instance().onTimeGetAns(&time);
  }
  void TearDown() override {
    lib_network::http_connect_best::instance()->reset(false);
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_scene_fixture::TearDown();
  }

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_pick::pick_mgr& picks() { return ns_pick::pick_mgr::instance(); }
  template <class Popup>
  static Popup* shown(popup_index in_index) {
    return popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
  }
  // The popup once its deferred opening has run and its fade-in is over; null when it never
  // comes.
  template <class Popup>
  Popup* wait_shown(popup_index in_index) {
    for (int i = 0; i < 30; ++i) {
      auto* p = shown<Popup>(in_index);
      if (p && !p->did_click()) return p;
      run(1);
    }
    return nullptr;
  }
  static bool visible(const engine::component* in_c) { return in_c && in_c->game_obj().active_self(); }

  // The first row of that star (soldier, trophy) or grade (equipment); -1 when the table has none.
  template <class Table>
  static int index_of_star(const Table& in_table, int in_star) {
    const auto* keys = in_table.index_list();
    if (!keys) return -1;
    for (int i : *keys) {
      const auto row = in_table.get_data_using_index(i);
      if (row && star_of_row(*row) == in_star) return i;
    }
    return -1;
  }
  template <class Row>
  static int star_of_row(const Row& in_row) {
    if constexpr (requires { in_row.grade; }) {
      return static_cast<int>(in_row.grade);
    } else {
      return in_row.star;
    }
  }
  static int soldier_of_star(int in_star) { return index_of_star(ns_unit::soldier::local_data::instance(), in_star); }
  static int trophy_of_star(int in_star) { return index_of_star(ns_trophy::local_data::instance(), in_star); }
  static int equipment_of_grade(ns_equipment::equipment_enum::grade in_grade) {
    return index_of_star(ns_equipment::local_data::instance(), static_cast<int>(in_grade));
  }
  static reward_ptr reward(rtype in_type, int in_index) {
    return std::make_shared<ns_reward::reward_data>(in_type, in_index, std::int64_t{1});
  }
  static std::vector<reward_ptr> rewards(rtype in_type, int in_index, int in_count) {
    std::vector<reward_ptr> out;
    for (int i = 0; i < in_count; ++i) out.push_back(reward(in_type, in_index));
    return out;
  }

  static void set_star_stones(std::int64_t in_value) {
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, in_value, "test");
  }
  // (Setting the value held already answers false.)
  static void set_keys(ns_pick_key::pick_key_enum::index in_key, std::int64_t in_value) {
    ns_goods::goods_mgr::instance().set_goods(rtype::PICK_KEY, static_cast<int>(in_key), in_value, "test");
  }
  // Steps frames until the condition holds, at most in_max; the scaled seconds it took (-1 when
  // it never held).
  template <class F>
  double scaled_until(F in_done, int in_max = 2000) {
    const double start = app_->time();
    for (int i = 0; i < in_max; ++i) {
      if (in_done()) return app_->time() - start;
      run(1);
    }
    return in_done() ? app_->time() - start : -1.0;
  }

  engine::game_object* net_ = nullptr;
};

}  // namespace pick_screens_test
