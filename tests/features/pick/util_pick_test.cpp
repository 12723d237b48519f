// The gacha draw over the shipped tables: what each draw costs and yields, the failures that
// spend nothing, key draws, the advert draw, the counters a draw feeds, the grade A and S reports
// and the result popup it opens.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/features/equipment/local_data.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/pick/converter_pick_index_key_mgr.h"
#include "src/features/pick/pick_level.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/pick_popup_params.h"
#include "src/features/pick/util_pick.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/app/loading/loading_obj_mgr.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/support/enum_table_check.h"

namespace {

using kind = ns_pick::pick_enum::index;
using count = ns_pick::pick_enum::count_type;
using result = ns_pick::util_pick::result;
using goods = ns_goods::goods_enum::goods_type;
using rtype = ns_reward::reward_enum::type;
using key = ns_pick_key::pick_key_enum::index;

// A reward owner that refuses every grant, in place of a real one.
class refusing_taker final : public ns_reward::reward_taker {
 public:
  explicit refusing_taker(rtype in_type) : type_(in_type) {}
  rtype type() const override { return type_; }
  bool can_take(std::span<const grant>) const override { return false; }
  bool take(int, std::int64_t, const number*, bool) override { return false; }
  std::string str_name(int) const override { return std::string(); }
  engine::sprites::sprite_ptr get_pic(int) const override { return nullptr; }

 private:
  rtype type_;
};

class util_pick_test : public popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    game_info_mgr::instance().load_lang_type(lang_enum::lang_type::ENG, false, false);
    ASSERT_TRUE(game_mgr::instance().load_json_data());
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    add_stand_in_template(index::PICK_RESULT);
    ns_goods::goods_mgr::instance().event_goods_shortage.add(this, &util_pick_test::onShortage);
    game_random::instance().seed(77);
  }
  void TearDown() override {
    ns_goods::goods_mgr::instance().event_goods_shortage.remove(this, &util_pick_test::onShortage);
    ns_reward::reward_mgr::instance().init();
    popup_fixture::TearDown();
  }
  void onShortage(goods in_type, std::int64_t in_value, const lib_infinity_number::infinity_number*) {
    shortages.push_back({in_type, in_value});
  }

  bool veil() { return canvas().indicator() && canvas().indicator()->is_visible(); }
  static ns_pick::pick_mgr& picks() { return ns_pick::pick_mgr::instance(); }
  static std::int64_t star_stones() { return ns_user::user_info_mgr::instance().starstone(); }
  static void set_star_stones(std::int64_t in_value) {
    ns_user::user_info_mgr::instance().set_goods(goods::STAR_STONE, in_value, "test");
  }
  static std::int64_t keys(key in_key) {
    return ns_goods::goods_mgr::instance().get_value(rtype::PICK_KEY, static_cast<int>(in_key));
  }
  static void set_keys(key in_key, std::int64_t in_value) {
    ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(rtype::PICK_KEY, static_cast<int>(in_key), in_value, "test"));
  }
  // Soldier copies in the roster: one per owned soldier plus its cards.
  static std::int64_t soldier_copies() {
    std::int64_t out = 0;
    for (int i = 0; i < static_cast<int>(ns_unit::soldier::soldier_enum::index::END); ++i) {
      if (auto info = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(
              static_cast<ns_unit::soldier::soldier_enum::index>(i))) {
        out += 1 + info->card();
      }
    }
    return out;
  }
  static std::int64_t trophy_copies() {
    std::int64_t out = 0;
    auto& store = ns_trophy::trophy_info_mgr_my::instance();
    for (int i = 0; i < 300; ++i) {
      if (auto info = store.get_item(i)) out += 1 + info->count();
    }
    return out;
  }
  // What PICK_RESULT was last opened with, once the open has run; null when it was not.
  const ns_pick::result_params* opened_result() {
    frames(2);
    settle();
    const auto* shown = held<params_stand_in>(index::PICK_RESULT);
    return shown ? shown->params<ns_pick::result_params>() : nullptr;
  }
  std::vector<held_request> sent(const char* in_name) const {
    std::vector<held_request> out;
    for (const held_request& r : held_requests(lib_network::http_connect_best_direct::instance())) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  // A paid draw through the exception check, answered as the server does when all is well.
  bool draw_through_check(kind in_kind, count in_count) {
    if (!picks().do_pick(in_kind, in_count)) return false;
    EXPECT_TRUE(picks().is_pick_ing());
    return pass_server_check();
  }

  struct shortage {
    goods type;
    std::int64_t value;
  };
  std::vector<shortage> shortages;
  engine::game_object* net_ = nullptr;
};

TEST_F(util_pick_test, prices_and_item_counts_by_kind_and_count_type) {
  EXPECT_EQ(tw_test::enum_table_faults(ns_pick::util_pick::RESULT_NAMES, result::OK,
                                       static_cast<result>(static_cast<int>(result::FAIL_GOODS) + 1)),
            std::vector<std::string>{});
  struct row {
    kind k;
    count c;
    rtype type;
    int index;
    std::int64_t value;  // 0: no price
    int items;
  };
  const int stone = static_cast<int>(goods::STAR_STONE);
  set_keys(key::SOLDIER, 250);
  set_keys(key::TROPHY, 37);
  const row rows[] = {
      {kind::SOLDIER, count::COUNT_1, rtype::GOODS, stone, 100, 1},
      {kind::SOLDIER, count::COUNT_10, rtype::GOODS, stone, 1000, 11},
      {kind::EQUIPMENT_WEAPON, count::COUNT_50, rtype::GOODS, stone, 5000, 55},
      {kind::EQUIPMENT_ACC, count::COUNT_100, rtype::GOODS, stone, 10000, 110},
      {kind::TROPHY, count::COUNT_10, rtype::GOODS, stone, 3000, 11},
      {kind::TROPHY, count::COUNT_100, rtype::GOODS, stone, 30000, 110},
      {kind::SOLDIER, count::FREE, rtype::NONE, 0, 0, -1},
      {kind::SOLDIER_FREE, count::FREE, rtype::PICK_KEY, static_cast<int>(key::SOLDIER), 100, 100},
      {kind::TROPHY_FREE, count::FREE, rtype::PICK_KEY, static_cast<int>(key::TROPHY), 37, 37},
      {kind::SOLDIER_STAR_5, count::FREE, rtype::NONE, 0, 0, 0},  // no key held
      {kind::SOLDIER_FREE, count::COUNT_10, rtype::NONE, 0, 0, 11},
      {kind::NONE, count::COUNT_1, rtype::NONE, 0, 0, 1},
      {kind::SOLDIER, count::NONE, rtype::NONE, 0, 0, -1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(r.k)) + "/" + std::to_string(static_cast<int>(r.c)));
    const auto cost = picks().get_cost(r.k, r.c);
    if (r.value == 0) {
      EXPECT_EQ(cost, nullptr);
    } else {
      ASSERT_NE(cost, nullptr);
      EXPECT_EQ(cost->type(), r.type);
      EXPECT_EQ(cost->index(), r.index);
      EXPECT_EQ(cost->value(), r.value);
    }
    EXPECT_EQ(picks().get_pick_count(r.k, r.c), r.items);
  }
  EXPECT_EQ(ns_pick::util_pick::str_reason(kind::TROPHY, count::COUNT_100), "pick i 3, t 3");
  EXPECT_EQ(picks().get_chest_path(kind::TROPHY_STAR_5), "prefab/chest/miguel_chest");
  EXPECT_EQ(picks().get_chest_path(kind::EQUIPMENT_ACC_FREE), "prefab/chest/melisa_chest");
  EXPECT_EQ(picks().get_chest_path(kind::END), "");
  EXPECT_FALSE(picks().show_result(kind::NONE, {std::make_shared<ns_reward::reward_data>(rtype::SOLDIER, 0, 1)}));
  EXPECT_FALSE(picks().show_result(kind::SOLDIER, {}));
  EXPECT_FALSE(picks().show_prob(kind::NONE));
  EXPECT_FALSE(picks().show_pick_ad(kind::NONE));
}

// A paid draw waits for the server, takes the price once, grants every item, counts the draw and
// opens the result popup with exactly what was granted.
TEST_F(util_pick_test, a_paid_draw_spends_its_price_and_grants_every_item_after_the_server_check) {
  struct row {
    kind k;
    count c;
    std::int64_t price;
    int items;
  };
  for (const row& r : {row{kind::SOLDIER, count::COUNT_10, 1000, 11}, row{kind::TROPHY, count::COUNT_100, 30000, 110}}) {
    SCOPED_TRACE(static_cast<int>(r.k));
    set_star_stones(r.price + 5);
    const std::int64_t soldiers = soldier_copies();
    const std::int64_t trophies = trophy_copies();
    ASSERT_TRUE(picks().do_pick(r.k, r.c));
    EXPECT_TRUE(picks().is_pick_ing());
    EXPECT_TRUE(veil());
    EXPECT_EQ(star_stones(), r.price + 5);  // nothing before the server's answer
    ASSERT_TRUE(pass_server_check());
    EXPECT_FALSE(picks().is_pick_ing());
    EXPECT_FALSE(veil());
    EXPECT_EQ(star_stones(), 5);
    const std::int64_t granted = r.k == kind::SOLDIER ? soldier_copies() - soldiers : trophy_copies() - trophies;
    EXPECT_EQ(granted, r.items);
    const auto* shown = opened_result();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->kind, r.k);
    ASSERT_EQ(static_cast<int>(shown->rewards.size()), r.items);
    for (const auto& item : shown->rewards) {
      EXPECT_EQ(item->type(), r.k == kind::SOLDIER ? rtype::SOLDIER : rtype::TROPHY);
      EXPECT_EQ(item->value(), 1);
    }
  }
  // A check the session cannot send (its client in the error state) leaves no veil behind.
  lib_network::http_connect_best::instance()->reset(true);
  EXPECT_FALSE(picks().do_pick(kind::SOLDIER, count::COUNT_1));
  EXPECT_FALSE(picks().is_pick_ing());
  EXPECT_FALSE(veil());
  const auto& record = ns_record::record_info_mgr::instance();
  EXPECT_EQ(record.pick_normal_soldier_count(), 11);
  EXPECT_EQ(record.pick_normal_trophy_count(), 110);
  const auto daily = ns_mission::daily::mission_daily_info_mgr::instance().get_item(
      ns_mission::daily::mission_daily_enum::index::PICK);
  ASSERT_NE(daily, nullptr);
  EXPECT_GE(daily->progress_value, 11);  // it stops at the mission's goal
}

// Every failure before the grant spends nothing and grants nothing; the shortage popup opens
// only for a price that exists, the error toast only for the unknown failures.
TEST_F(util_pick_test, failures_before_the_grant_spend_nothing) {
  struct row {
    const char* name;
    kind k;
    count c;
    std::int64_t stones;
    result expected;
    int shortage_value;  // 0: no shortage popup
    bool toast;
  };
  const row rows[] = {
      {"999 star stones for COUNT_10", kind::SOLDIER, count::COUNT_10, 999, result::FAIL_GOODS, 1000, false},
      {"SOLDIER with FREE has no price", kind::SOLDIER, count::FREE, 100000, result::FAIL_GOODS, 0, false},
      {"no keys held", kind::SOLDIER_STAR_5, count::FREE, 100000, result::FAIL_GOODS, 0, false},
      {"a key kind paid in stones", kind::SOLDIER_FREE, count::COUNT_10, 100000, result::FAIL_UNKNOWN, 0, true},
      {"no kind", kind::NONE, count::COUNT_1, 100000, result::FAIL_UNKNOWN, 0, true},
      {"no count type", kind::SOLDIER, count::NONE, 100000, result::FAIL_UNKNOWN, 0, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    shortages.clear();
    clear_toast();
    set_star_stones(r.stones);
    const std::int64_t soldiers = soldier_copies();
    picks().set_pick_ing(true);
    EXPECT_EQ(ns_pick::util_pick::draw(r.k, r.c), r.expected);
    EXPECT_FALSE(picks().is_pick_ing());
    EXPECT_FALSE(veil());
    EXPECT_EQ(star_stones(), r.stones);
    EXPECT_EQ(soldier_copies(), soldiers);
    if (r.shortage_value == 0) {
      EXPECT_TRUE(shortages.empty());
    } else {
      ASSERT_EQ(shortages.size(), 1u);
      EXPECT_EQ(shortages[0].type, goods::STAR_STONE);
      EXPECT_EQ(shortages[0].value, r.shortage_value);
    }
    EXPECT_EQ(toast().empty(), !r.toast);
    EXPECT_EQ(opened_result(), nullptr);
  }
  EXPECT_FALSE(ns_network::session::instance().need_relogin());
}

TEST_F(util_pick_test, a_key_draw_spends_at_most_a_hundred_keys_one_per_item) {
  struct row {
    std::int64_t held;
    int items;
  };
  for (const row& r : {row{250, 100}, row{37, 37}}) {
    SCOPED_TRACE(r.held);
    set_keys(key::SOLDIER, r.held);
    const std::int64_t soldiers = soldier_copies();
    ASSERT_TRUE(draw_through_check(kind::SOLDIER_FREE, count::FREE));
    EXPECT_EQ(keys(key::SOLDIER), r.held - r.items);
    EXPECT_EQ(soldier_copies() - soldiers, r.items);
  }
  // The free soldier kind feeds the soldier track and the daily mission only.
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 137);
}

// A drawn item its owner would refuse is found before the price is taken: the draw fails whole,
// with the error toast and no relogin, and nothing is spent or granted.
TEST_F(util_pick_test, a_draw_with_an_item_that_cannot_be_granted_is_refused_before_the_price) {
  refusing_taker refusing(rtype::TROPHY);
  ns_reward::reward_mgr::instance().take_util()->set_taker(rtype::TROPHY, &refusing);
  set_star_stones(3000);
  ASSERT_TRUE(draw_through_check(kind::TROPHY, count::COUNT_10));
  EXPECT_EQ(star_stones(), 3000);
  EXPECT_EQ(trophy_copies(), 0);
  EXPECT_FALSE(toast().empty());
  EXPECT_FALSE(ns_network::session::instance().need_relogin());
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_trophy_count(), 0);
  ns_reward::reward_mgr::instance().take_util()->set_taker(rtype::TROPHY, nullptr);
}

// Grade A and S weapons are reported only once the draw was granted, one report each.
TEST_F(util_pick_test, grade_a_and_s_reports_go_after_the_grant_and_never_for_a_failed_draw) {
  // Level 10 of the weapon track: about one item in thirteen is grade A or S.
  ns_record::record_info_mgr::instance().set_pick_normal_equipment_weapon_count(1000000);
  ASSERT_EQ(ns_pick::get_lv(kind::EQUIPMENT_WEAPON), 10);
  set_star_stones(20000);
  refusing_taker refusing(rtype::EQUIPMENT);
  auto* take = ns_reward::reward_mgr::instance().take_util();
  ns_reward::reward_taker* equipment = take->get_taker(rtype::EQUIPMENT);
  take->set_taker(rtype::EQUIPMENT, &refusing);
  EXPECT_EQ(ns_pick::util_pick::draw(kind::EQUIPMENT_WEAPON, count::COUNT_100), result::FAIL_UNKNOWN);
  EXPECT_TRUE(sent(ns_network::packet_enum::PICK_LOG_REQ).empty());
  take->set_taker(rtype::EQUIPMENT, equipment);

  EXPECT_EQ(ns_pick::util_pick::draw(kind::EQUIPMENT_WEAPON, count::COUNT_100), result::OK);
  const auto* shown = opened_result();
  ASSERT_NE(shown, nullptr);
  std::vector<std::string> expected;
  for (const auto& item : shown->rewards) {
    const auto row = ns_equipment::local_data::instance().get_data_using_index(item->index());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->type, ns_equipment::equipment_enum::type::WEAPON);
    if (row->grade >= ns_equipment::equipment_enum::grade::A) expected.push_back(std::to_string(item->index()));
  }
  ASSERT_FALSE(expected.empty());
  const auto reports = sent(ns_network::packet_enum::PICK_LOG_REQ);
  ASSERT_EQ(reports.size(), expected.size());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(held_field(reports[i], "type"), "1");
    EXPECT_EQ(held_field(reports[i], "index"), expected[i]);
  }
}

// Trophies at their maximum level before the draw are no candidates, even when the draw itself
// brings another trophy up to it; with every trophy at its maximum the draw fails, nothing spent.
TEST_F(util_pick_test, trophy_candidates_skip_trophies_at_their_maximum_level_before_the_draw) {
  auto& store = ns_trophy::trophy_info_mgr_my::instance();
  auto max_out = [&store](int in_index) {
    ASSERT_TRUE(store.add_item(in_index, false, false));
    store.get_item(in_index)->set_lv(ns_trophy::local_data::instance().get_data_using_index(in_index)->max_lv);
    ASSERT_TRUE(store.is_lv_max(in_index));
  };
  std::vector<int> enabled;
  for (int star = 1; star <= 5; ++star) {
    if (auto rows = ns_trophy::local_data::instance().get_pick_enable_data_list(star)) {
      for (const auto& row : *rows) enabled.push_back(row->index);
    }
  }
  ASSERT_GE(enabled.size(), 2u);
  const int left = enabled.back();
  for (int i : enabled) {
    if (i != left) max_out(i);
  }
  set_star_stones(3000);
  ASSERT_TRUE(draw_through_check(kind::TROPHY, count::COUNT_10));
  const auto* shown = opened_result();
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->rewards.size(), 11u);
  for (const auto& item : shown->rewards) EXPECT_EQ(item->index(), left);

  max_out(left);
  set_star_stones(3000);
  clear_toast();
  EXPECT_EQ(ns_pick::util_pick::draw(kind::TROPHY, count::COUNT_10), result::FAIL_UNKNOWN);
  EXPECT_EQ(star_stones(), 3000);
  EXPECT_FALSE(toast().empty());
}

TEST_F(util_pick_test, an_advert_draw_costs_nothing_and_counts_like_its_kind) {
  ASSERT_TRUE(picks().do_pick_after_ad(kind::EQUIPMENT_WEAPON, 3));
  const auto* shown = opened_result();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->rewards.size(), 3u);
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_equipment_weapon_count(), 3);
  EXPECT_EQ(star_stones(), 0);
  // Reached through the reward type PICK_AD as the advert's reward grants it.
  EXPECT_NE(ns_reward::reward_mgr::instance().take(rtype::PICK_AD, static_cast<int>(kind::SOLDIER), 2, nullptr, {},
                                                   false, true),
            nullptr);
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 2);

  // A key kind, no kind or no count: false with neither the flag nor the veil set.
  for (auto [k, n] : {std::pair{kind::SOLDIER_STAR_5, 1}, std::pair{kind::NONE, 1}, std::pair{kind::SOLDIER, 0}}) {
    EXPECT_FALSE(picks().do_pick_after_ad(k, n));
    EXPECT_FALSE(picks().is_pick_ing());
    EXPECT_FALSE(veil());
  }
}

// Which play-record counter and repeatable mission each kind feeds: the star-stone kinds and their
// free twins their track's counter, the kinds 0 to 3 their mission; the star-5 and star-4 keys
// neither. Every draw counts for the daily mission.
TEST_F(util_pick_test, each_kind_feeds_its_own_counter_and_mission) {
  using mission = ns_mission::mission::mission_enum::index;
  auto& record = ns_record::record_info_mgr::instance();
  const auto counters = [&record] {
    return std::vector<std::int64_t>{record.pick_normal_soldier_count(), record.pick_normal_equipment_weapon_count(),
                                     record.pick_normal_equipment_acc_count(), record.pick_normal_trophy_count()};
  };
  const auto missions = [] {
    std::vector<std::int64_t> out;
    for (mission m : {mission::PICK_SOLDIER, mission::PICK_WEAPON, mission::PICK_ACC, mission::PICK_TROPHY}) {
      out.push_back(ns_mission::mission::mission_info_mgr::instance().get_value(m));
    }
    return out;
  };
  struct row {
    kind k;
    int counter;  // -1: none
    int mission;  // -1: none
  };
  const row rows[] = {{kind::SOLDIER, 0, 0},       {kind::EQUIPMENT_WEAPON, 1, 1},     {kind::EQUIPMENT_ACC, 2, 2},
                      {kind::TROPHY, 3, 3},        {kind::SOLDIER_STAR_5, -1, -1},     {kind::SOLDIER_STAR_4, -1, -1},
                      {kind::TROPHY_STAR_5, -1, -1}, {kind::EQUIPMENT_WEAPON_FREE, 1, -1}, {kind::TROPHY_FREE, 3, -1}};
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.k));
    auto want_counters = counters();
    auto want_missions = missions();
    if (r.counter >= 0) want_counters[static_cast<std::size_t>(r.counter)] += 2;
    if (r.mission >= 0) want_missions[static_cast<std::size_t>(r.mission)] += 2;
    const key own_key = converter_pick_index_key_mgr::instance().get_pick_key_index(r.k);
    if (own_key != key::NONE) {
      set_keys(own_key, 2);
      ASSERT_EQ(ns_pick::util_pick::draw(r.k, count::FREE), result::OK);
      EXPECT_EQ(keys(own_key), 0);
    } else {
      ASSERT_TRUE(picks().do_pick_after_ad(r.k, 2));
    }
    EXPECT_EQ(counters(), want_counters);
    EXPECT_EQ(missions(), want_missions);
  }
}

}  // namespace
