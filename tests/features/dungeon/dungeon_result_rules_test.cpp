// What a finished run and a sweep do in the GAME scene as ./play runs it, with the wallet, the
// reward grant, the play record and the notices of the real game: a run pays (a failed one too),
// unlocks the next level only when cleared and keeps the best; a sweep takes its keys, pays the
// best run times the count whatever level is selected, and gives the keys back when its grant is
// refused. The dungeon's progress is a stand-in here, so each case sets exactly what a run left;
// the vorun dungeon pays pick keys by level.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/features/dungeon/util_dungeon.h"
#include "src/features/dungeon/vorun/dungeon_vorun_data.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup.h"
#include "tests/features/dungeon/dungeon_popup_stand_in.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using dungeon = ns_dungeon::dungeon_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using number = lib_infinity_number::infinity_number;

// What a run left in a dungeon's store.
struct progress {
  int select_lv = 1;
  int top_lv = 3;  // the table's last level
  std::set<int> unlocked{1};
  bool is_clear = false;
  std::shared_ptr<number> current;
  number best;
  std::int64_t sweep_record = 0;
  std::vector<std::string> swept;  // the rewards the sweep popup was opened with
};

// A dungeon that pays equipment stones for dwarf keys (or, with in_reward -1, pays goods the
// wallet refuses), over a stand-in progress.
class test_dungeon final : public ns_dungeon::util_best_dungeon {
 public:
  test_dungeon(progress& io_progress, int in_reward)
      : util_best_dungeon({dungeon::DWARF, goods::KEY_DUNGEON_DWARF, in_reward, popup_index::DUNGEON_OVERVIEW_DWARF,
                           popup_index::DUNGEON_RESULT_DWARF}),
        p_(io_progress) {}

 protected:
  bool has_row(int in_lv) const override { return in_lv >= 1 && in_lv <= p_.top_lv; }
  bool check_requirement(bool) const override { return true; }
  int select_lv() const override { return p_.select_lv; }
  void set_select_lv(int in_lv) const override { p_.select_lv = in_lv; }
  bool is_unlocked(int in_lv) const override { return p_.unlocked.count(in_lv) > 0; }
  bool add_item(int in_lv) const override { return has_row(in_lv) && p_.unlocked.insert(in_lv).second; }
  bool is_clear_game() const override { return p_.is_clear; }
  std::shared_ptr<number> reward_current() const override { return p_.current; }
  number reward_best() const override { return p_.best; }
  void set_reward_best(const number& in_value) const override { p_.best = in_value; }
  void add_sweep_record(std::int64_t in_count) const override { p_.sweep_record += in_count; }
  bool show_sweep(const number* in_reward) const override {
    p_.swept.push_back(in_reward->ToString(false));
    return true;
  }

 private:
  progress& p_;
};

class dungeon_result_rules_test : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(5);
  }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static std::string stones() {
    const number* held = wallet().get_goods_infinity(goods::EQUIPMENT_STONE);
    return held ? held->ToString(false) : "none";
  }
  // (A set to the amount held already answers false.)
  static void set_stones(std::int64_t in_value) {
    const number value(in_value);
    wallet().set_goods(goods::EQUIPMENT_STONE, &value, "test");
    ASSERT_EQ(stones(), std::to_string(in_value));
  }
  static void set_keys(std::int64_t in_value) {
    wallet().set_goods(goods::KEY_DUNGEON_DWARF, in_value, "test");
    ASSERT_EQ(keys(), in_value);
  }
  static std::int64_t keys() { return wallet().get_goods(goods::KEY_DUNGEON_DWARF); }
  std::string next_toast() {
    const std::string shown = toast();
    ns_notice::notice_mgr::instance().hide_notice();
    run(15);
    return shown;
  }
};

TEST_F(dungeon_result_rules_test, a_run_pays_unlocks_only_when_cleared_and_keeps_the_best) {
  struct row {
    const char* name;
    int lv;
    bool is_clear;
    std::int64_t current;  // -1: kills no run can give
    std::int64_t best_before;
    bool unlocks_next;
    const char* stones_after;
    const char* best_after;
  };
  const row rows[] = {
      {"a failed run with 3 kills pays them and unlocks nothing", 1, false, 300, 0, false, "300", "300"},
      {"a cleared run unlocks the next level and sets the best", 1, true, 1900, 300, true, "1900", "1900"},
      {"a smaller run keeps the best", 2, true, 500, 1900, true, "500", "1900"},
      {"the top level unlocks nothing further", 3, true, 700, 1900, false, "700", "1900"},
      {"impossible kills pay nothing, but the clear still unlocks", 1, true, -1, 1900, true, "0", "1900"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    progress p;
    p.select_lv = r.lv;
    p.unlocked = {1, 2, 3};
    p.unlocked.erase(r.lv + 1);
    p.is_clear = r.is_clear;
    if (r.current >= 0) p.current = std::make_shared<number>(r.current);
    p.best = number(r.best_before);
    set_stones(0);
    const test_dungeon rules(p, static_cast<int>(goods::EQUIPMENT_STONE));
    EXPECT_TRUE(rules.do_result());
    EXPECT_EQ(p.unlocked.count(r.lv + 1) > 0, r.unlocks_next);
    EXPECT_EQ(stones(), r.stones_after);
    EXPECT_EQ(p.best.ToString(false), r.best_after);
  }
  progress none;
  none.select_lv = 0;
  EXPECT_FALSE(test_dungeon(none, static_cast<int>(goods::EQUIPMENT_STONE)).do_result());
}

TEST_F(dungeon_result_rules_test, a_sweep_takes_its_keys_and_pays_the_best_run_times_the_count) {
  progress p;
  p.best = number(1000);
  // The selected level and its run are not what a sweep pays.
  p.select_lv = 3;
  p.current = std::make_shared<number>(5);
  const test_dungeon rules(p, static_cast<int>(goods::EQUIPMENT_STONE));
  set_keys(12);
  set_stones(0);
  const std::int64_t record_before = ns_record::record_info_mgr::instance().sweep_dungeon_dwarf();

  ASSERT_TRUE(rules.do_sweep(10));
  EXPECT_EQ(keys(), 2);
  EXPECT_EQ(stones(), "10000");
  EXPECT_EQ(p.sweep_record, 10);
  EXPECT_EQ(p.swept, std::vector<std::string>{"10000"});
  EXPECT_EQ(next_toast(), text("SWEEP_SUCC_NOTI"));
  EXPECT_EQ(p.best.ToString(false), "1000");
  EXPECT_EQ(p.unlocked, std::set<int>{1});
  EXPECT_EQ(ns_record::record_info_mgr::instance().sweep_dungeon_dwarf(), record_before);  // the stand-in counts

  const struct {
    const char* name;
    int count;
    std::int64_t best;
    std::int64_t keys;
    std::string toast;
  } refusals[] = {
      {"too few keys: the wallet's shortage popup", 10, 1000, 5, ""},
      {"no best run", 1, 0, 5, text("SWEEP_ERROR_REWARD")},
      {"no count", 0, 1000, 5, text("ERROR_NONE")},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.name);
    p.best = number(r.best);
    set_keys(r.keys);
    EXPECT_FALSE(rules.do_sweep(r.count));
    EXPECT_EQ(next_toast(), r.toast);
    EXPECT_EQ(keys(), r.keys);
    EXPECT_EQ(stones(), "10000");
    EXPECT_EQ(p.sweep_record, 10);
  }
}

// The keys are taken before the grant: a refused grant gives them back.
TEST_F(dungeon_result_rules_test, a_sweep_whose_grant_is_refused_gives_its_keys_back) {
  progress p;
  p.best = number(1000);
  const test_dungeon refusing(p, -1);  // goods the wallet refuses
  set_keys(3);
  EXPECT_FALSE(refusing.do_sweep(2));
  EXPECT_EQ(keys(), 3);
  EXPECT_EQ(next_toast(), text("ERROR_NONE"));
  EXPECT_EQ(p.sweep_record, 0);
  EXPECT_TRUE(p.swept.empty());
}

TEST_F(dungeon_result_rules_test, the_sweep_confirmation_names_the_dungeon_and_reward_and_its_ok_sweeps) {
  tw_dungeon::add_stand_in(popup_index::DUNGEON_COMMON_CONFIRM_POPUP);
  progress p;
  const test_dungeon rules(p, static_cast<int>(goods::EQUIPMENT_STONE));
  EXPECT_FALSE(rules.sweep_confirm(0));
  EXPECT_FALSE(rules.sweep_confirm(1));  // no best run yet
  EXPECT_EQ(next_toast(), text("SWEEP_ERROR_REWARD"));

  p.best = number(1000);
  set_keys(1);
  set_stones(0);
  ASSERT_TRUE(rules.sweep_confirm(1));
  run(3);
  const auto* params = tw_dungeon::shown_params<ns_dungeon::common_confirm_params>(popup_index::DUNGEON_COMMON_CONFIRM_POPUP);
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->title, text("SWEEP"));
  EXPECT_EQ(params->confirm_text, text("SWEEP"));
  EXPECT_EQ(params->desc,
            lang_mgr::fill_placeholders(
                text("DUNGEON_SWEEP_CONFIRM"),
                {ns_dungeon::dungeon_mgr::instance().str_name(dungeon::DWARF),
                 ns_reward::reward_mgr::instance().str_reward(ns_reward::reward_enum::type::GOODS,
                                                              static_cast<int>(goods::EQUIPMENT_STONE), &p.best)}));
  EXPECT_TRUE(params->is_hide_using_back_btn);
  EXPECT_FALSE(params->on_cancel);
  ASSERT_TRUE(params->on_ok);
  params->on_ok(params->ok_obj);
  EXPECT_EQ(keys(), 0);
  EXPECT_EQ(stones(), "1000");
  // A list without a count sweeps nothing.
  params->on_ok(std::make_shared<std::vector<std::any>>());
  EXPECT_EQ(stones(), "1000");
}

TEST_F(dungeon_result_rules_test, vorun_levels_pay_pick_keys_by_level) {
  ns_dungeon::vorun::local_data& table = ns_dungeon::vorun::local_data::instance();
  for (int lv : {5, 6, 7, 8, 9}) {
    ns_dungeon::vorun::json_data json;
    json.l = lv;
    json.m_l = lv == 9 ? 0 : 100;  // level 9 has no vorun to fight
    auto data = std::make_shared<ns_dungeon::vorun::dungeon_vorun_data>();
    ASSERT_TRUE(data->load(&json));
    ASSERT_TRUE(table.add_data(1000 + lv, data));
  }
  using key = ns_pick_key::pick_key_enum::index;
  const struct {
    int lv;
    key k;
    int amount;
  } rows[] = {{5, key::SOLDIER, 5}, {6, key::EQUIPMENT_WEAPON, 5}, {7, key::EQUIPMENT_ACC, 5}, {8, key::TROPHY, 2}};
  const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.lv);
    const auto reward = mgr.get_reward_data(dungeon::VORUN, r.lv);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type(), ns_reward::reward_enum::type::PICK_KEY);
    EXPECT_EQ(reward->index(), static_cast<int>(r.k));
    EXPECT_EQ(reward->value(), r.amount);
  }
  EXPECT_EQ(mgr.get_reward_data(dungeon::VORUN, 9), nullptr);
  EXPECT_EQ(mgr.get_reward_data(dungeon::VORUN, 0), nullptr);
  EXPECT_EQ(mgr.get_reward_data(dungeon::VORUN, 99), nullptr);
  EXPECT_EQ(mgr.get_vorun_monster_index(0), ns_unit::monster::monster_enum::index::NONE);
  EXPECT_FALSE(mgr.enter_vorun(9, false));  // no vorun to fight: not enterable
}

}  // namespace
