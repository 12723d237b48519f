// The growth passes as the player meets them in the GAME scene: which rewards the hero's level
// opens, each claimed once and recorded only when granted, the take-all of a track (one save, one
// merged result, one refresh, one sound), the pass that nothing here can sell, and the pass screen
// opened from the HUD on its default track.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/grow_pass/local_data.h"
#include "src/features/grow_pass/ui/grow_pass_manage.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/ui/take_result/reward_take_result.h"
#include "src/model/player/user_info_mgr.h"
#include "engine/audio/audio_clip.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/services/save/save_folder.h"

namespace {

namespace finger = engine::ui;
using track = ns_grow_pass::grow_pass_enum::type;
using goods = ns_goods::goods_enum::goods_type;
using index = ns_popup::popup_enum::index;
using kind = ns_save_data::save_data_enum::type;
namespace manage = ns_grow_pass::manage;

class grow_pass_test : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(7);
    folder_.make("tw_grow_pass");
    hero_ = ns_unit::hero::hero_mgr::instance().devo_info();
    ASSERT_NE(hero_, nullptr);
    // The sample track 1 opens at levels 1, 5, 10 and 20: gold for free, star stones for the pass.
    ASSERT_EQ(step(1)->target_lv(), 5);
    ASSERT_EQ(step(2)->target_lv(), 10);
    sound().add_effect(ns_sound::sound_enum::effect_type::LEVEL_UP, engine::audio_clip::create("levelup", 30.0f));
    mark_gold();
  }
  void TearDown() override {
    ns_save_data::util_save::trace_hook = nullptr;
    hero_.reset();
    game_scene_fixture::TearDown();
    folder_.remove();
  }
  static ns_grow_pass::grow_pass_mgr& passes() { return ns_grow_pass::grow_pass_mgr::instance(); }
  static ns_grow_pass::grow_pass_info_mgr& claims() { return ns_grow_pass::grow_pass_info_mgr::instance(); }
  static const ns_grow_pass::grow_pass_data* step(int in_key) { return passes().get_data(in_key).get(); }
  static std::int64_t held(goods in_type) { return ns_user::user_info_mgr::instance().get_goods(in_type); }
  static lib_infinity_number::infinity_number gold_now() {
    const auto* g = ns_user::user_info_mgr::instance().get_goods_infinity(goods::GOLD);
    return g ? lib_infinity_number::infinity_number(*g) : lib_infinity_number::infinity_number();
  }
  // The battle drops gold as frames run: a claim's gold is read across the call that makes it.
  void mark_gold() { gold_mark_ = gold_now(); }
  std::string gold() const {
    lib_infinity_number::infinity_number gain = gold_now();
    gain.sub(&gold_mark_, false, true);
    return gain.ToString(false);
  }
  // The pass of track 1 in the player's purchase record, as the server's record sets it.
  static void own_pass() { ASSERT_TRUE(ns_shop::iap::iap_info_mgr::instance().add_item("grow_pass1", 1)); }
  void set_lv(int in_lv) {
    hero_->set_lv(in_lv);
    ns_unit::hero::hero_mgr::instance().dispatch_lv_refresh();
  }
  // Counts the writes of the GROW_PASS file from now on.
  void count_writes() {
    const std::string path = ns_save_data::util_save::get_path(kind::GROW_PASS) + ".tmp";
    ns_save_data::util_save::trace_hook = [this, path](std::string_view in_step, const std::string& in_path) {
      if (in_step == "write" && in_path == path) ++writes_;
    };
  }
  int levelup_sounds() { return sound().effect_use_count(ns_sound::sound_enum::effect_type::LEVEL_UP); }
  manage::grow_pass_manage* screen() {
    return dynamic_cast<manage::grow_pass_manage*>(ns_popup::popup_mgr::instance().get_item(index::GROW_PASS_MANAGE));
  }
  // The pass screen from the HUD's pass button.
  manage::grow_pass_manage* open_from_hud() {
    engine::game_object* btn = app_->find("btn_grow_pass");
    if (!btn || !finger::click(btn)) return nullptr;
    run(15);
    return ns_popup::popup_mgr::instance().is_show(index::GROW_PASS_MANAGE) ? screen() : nullptr;
  }

  save_folder folder_;
  std::shared_ptr<ns_unit::hero::hero_info> hero_;
  int writes_ = 0;
  lib_infinity_number::infinity_number gold_mark_;
};

TEST_F(grow_pass_test, the_heros_level_opens_a_step_and_each_reward_is_claimed_once) {
  struct row {
    int hero_lv;
    int step;
    bool is_premium;
    bool take_enable;
  };
  // Owning the pass is not part of the take test.
  const row rows[] = {{4, 1, false, false}, {5, 1, false, true}, {5, 1, true, true},
                      {9, 2, false, false}, {10, 2, true, true}, {1, 0, false, true}};
  for (const row& r : rows) {
    set_lv(r.hero_lv);
    EXPECT_EQ(passes().is_take_enable(step(r.step), r.is_premium), r.take_enable)
        << "lv " << r.hero_lv << " step " << r.step << " premium " << r.is_premium;
  }
  set_lv(5);
  own_pass();
  ASSERT_TRUE(claims().take_item(step(1), false, false, false));
  ASSERT_TRUE(claims().take_item(step(1), true, false, false));
  EXPECT_FALSE(claims().take_item(step(1), false, false, false));
  EXPECT_FALSE(claims().take_item(step(1), true, false, false));
  EXPECT_EQ(gold(), "2000");
  EXPECT_EQ(held(goods::STAR_STONE), 150);
  EXPECT_FALSE(passes().is_take_enable(step(1), false));
  EXPECT_TRUE(claims().did_receive_reward(1, true));
  EXPECT_FALSE(claims().did_receive_reward(-1, true));
}

// A claim refused for any reason leaves no record behind, so the brief record's count of claimed
// steps never runs ahead of what was granted; a record an earlier version saved empty still loads.
TEST_F(grow_pass_test, a_refused_claim_leaves_no_record_and_an_empty_saved_record_still_loads) {
  set_lv(4);
  EXPECT_FALSE(claims().take_item(step(1), false, true, true));  // not reached
  set_lv(5);
  EXPECT_FALSE(claims().take_item(step(1), true, true, true));  // no pass
  EXPECT_FALSE(claims().take_item(nullptr, false, true, true));
  EXPECT_EQ(claims().count(), 0);
  EXPECT_EQ(claims().get_item(1), nullptr);
  EXPECT_EQ(gold(), "0");

  ns_grow_pass::grow_pass_info_mgr::saved_data earlier;
  earlier.items.add(1, std::make_shared<ns_grow_pass::grow_pass_info>(ns_grow_pass::grow_pass_info{1, false, false}));
  ASSERT_TRUE(claims().load_from_data(serializer::ObjectToByteArraySerialize(earlier)));
  EXPECT_EQ(claims().count(), 1);
  EXPECT_TRUE(claims().take_item(step(1), false, false, false));
  EXPECT_EQ(claims().index_list(), std::vector<std::int32_t>{1});
}

TEST_F(grow_pass_test, take_all_with_the_pass_claims_four_in_one_save_one_result_one_refresh_one_sound) {
  set_lv(5);
  own_pass();
  run(2);
  count_writes();
  struct refresh_spy {
    std::vector<track> seen;
    void onRefresh(track in_type) { seen.push_back(in_type); }
  } spy;
  passes().event_refresh.add(&spy, &refresh_spy::onRefresh);
  const int sounds = levelup_sounds();
  mark_gold();
  ASSERT_TRUE(passes().take_all(track::TYPE_1));
  const std::string paid = gold();
  run(20);
  passes().event_refresh.remove(&spy, &refresh_spy::onRefresh);
  EXPECT_EQ(writes_, 1);
  EXPECT_EQ(spy.seen, std::vector<track>{track::TYPE_1});
  EXPECT_EQ(levelup_sounds() - sounds, 1);
  for (int key : {0, 1}) {
    EXPECT_TRUE(claims().did_receive_reward(key, false)) << key;
    EXPECT_TRUE(claims().did_receive_reward(key, true)) << key;
  }
  EXPECT_EQ(claims().count(), 2);
  EXPECT_EQ(paid, "3000");
  EXPECT_EQ(held(goods::STAR_STONE), 250);
  // One result popup, the amounts of equal rewards summed.
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(index::REWARD_TAKE_RESULT));
  const auto* result = dynamic_cast<ns_reward::take_result::reward_take_result*>(
      ns_popup::popup_mgr::instance().get_item(index::REWARD_TAKE_RESULT));
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->get_list()->data_count(), 2);
  EXPECT_EQ(result->get_list()->GetDataType(0)->reward_data->index(), static_cast<int>(goods::STAR_STONE));
  EXPECT_EQ(result->get_list()->GetDataType(0)->reward_data->value(), 250);
  EXPECT_EQ(result->get_list()->GetDataType(1)->reward_data->value(), 3000);
}

TEST_F(grow_pass_test, take_all_without_the_pass_collects_the_free_rewards_and_then_finds_nothing) {
  set_lv(5);
  ASSERT_TRUE(passes().take_all(track::TYPE_1));
  EXPECT_EQ(gold(), "3000");
  EXPECT_EQ(held(goods::STAR_STONE), 0);
  EXPECT_FALSE(claims().did_receive_reward(0, true));
  run(20);
  count_writes();
  EXPECT_FALSE(passes().take_all(track::TYPE_1));
  EXPECT_EQ(toast(), text("REWARD_TAKE_NONE"));
  run(20);
  EXPECT_EQ(writes_, 0);
  EXPECT_FALSE(passes().take_all(track::NONE));
  EXPECT_EQ(toast(), text("ERROR_NONE"));
  EXPECT_FALSE(passes().take_all(track::TYPE_2));  // the hero is far from level 30
}

// The passes are sold for money and this build has no store: the premium tap without the pass
// and the screen's buy button both show "not available" and grant nothing.
TEST_F(grow_pass_test, the_pass_cannot_be_bought_here_from_a_premium_tap_or_the_buy_button) {
  set_lv(5);
  EXPECT_FALSE(passes().take(step(0), true));
  EXPECT_EQ(toast(), text("SHOP_NOT_AVAILABLE"));
  EXPECT_FALSE(passes().have_pass(track::TYPE_1));
  EXPECT_EQ(claims().count(), 0);

  manage::grow_pass_manage* p = open_from_hud();
  ASSERT_NE(p, nullptr);
  manage::btn_pass_buy* buy = p->promotion_panel()->btn_buy();
  ASSERT_TRUE(buy->game_obj().active_in_hierarchy());
  EXPECT_EQ(buy->txt_cost()->get_text(), "11,000원");
  ASSERT_TRUE(finger::click(&buy->game_obj()));
  EXPECT_EQ(toast(), text("SHOP_NOT_AVAILABLE"));
  EXPECT_FALSE(passes().have_pass(track::TYPE_1));
  EXPECT_EQ(held(goods::STAR_STONE), 0);
}

TEST_F(grow_pass_test, the_screen_opens_on_its_default_track_and_its_cells_claim) {
  struct row {
    const char* name;
    int hero_lv;
    int claimed_steps;  // the first steps with both rewards claimed
    track expected;
  };
  const row rows[] = {
      {"a new player, the first step ready", 1, 0, track::TYPE_1},
      {"tracks 1 to 3 claimed, track 4 not reached", 110, 12, track::TYPE_4},
      {"everything reached and claimed", 580, 60, track::TYPE_15},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    ns_grow_pass::grow_pass_info_mgr::saved_data record;
    for (int k = 0; k < r.claimed_steps; ++k) {
      record.items.add(k, std::make_shared<ns_grow_pass::grow_pass_info>(ns_grow_pass::grow_pass_info{k, true, true}));
    }
    ASSERT_TRUE(claims().load_from_data(serializer::ObjectToByteArraySerialize(record)));
    set_lv(r.hero_lv);
    EXPECT_EQ(passes().find_default_type(), r.expected);
  }
  claims().init();
  set_lv(5);
  manage::grow_pass_manage* p = open_from_hud();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->current_type(), track::TYPE_1);
  EXPECT_EQ(p->promotion_panel()->txt_name()->get_text(), "Growth Pass 1");
  EXPECT_EQ(p->promotion_panel()->txt_desc()->get_text(),
            "- " + text("GROW_PASS_HELP2") + "\n- " + lang_mgr::fill_placeholder(text("GROW_PASS_HELP3"), 0, "10,000"));
  manage::reward_list* free_row = p->normal_panel()->list();
  manage::reward_list* paid_row = p->premium_panel()->list();
  ASSERT_EQ(free_row->data_count(), 4);
  // Take buttons on the reached steps, premium ones too without the pass.
  for (manage::reward_list* l : {free_row, paid_row}) {
    for (int i = 0; i < 3; ++i) {
      manage::pass_obj* cell = l->GetItemType(i);
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(cell->btn_take()->game_obj().active_self(), i < 2) << i << " premium " << l->is_premium;
    }
  }
  EXPECT_EQ(free_row->GetItemType(1)->txt_title()->get_text(), "Reach " + ns_unit::unit_mgr::instance().str_lv(5));
  mark_gold();
  EXPECT_TRUE(finger::click(&free_row->GetItemType(1)->btn_take()->game_obj()));
  EXPECT_EQ(gold(), "2000");
  run(3);
  EXPECT_TRUE(free_row->GetItemType(1)->img_complete()->game_obj().active_self());
  EXPECT_FALSE(free_row->GetItemType(1)->btn_take()->game_obj().active_self());

  // With the pass the buy button leaves, the name and description stay.
  own_pass();
  ns_shop::shop_mgr::instance().dispatch_refresh(false);
  run(3);
  EXPECT_FALSE(p->promotion_panel()->btn_buy()->game_obj().active_self());
  EXPECT_EQ(p->promotion_panel()->txt_name()->get_text(), "Growth Pass 1");
  engine::game_object* take_all = app_->find("btn_take_all");
  ASSERT_NE(take_all, nullptr);
  mark_gold();
  ASSERT_TRUE(finger::click(take_all));
  EXPECT_EQ(gold(), "1000");  // step 0's, step 1's free reward was taken before
  run(3);
  EXPECT_EQ(held(goods::STAR_STONE), 250);
  EXPECT_TRUE(paid_row->GetItemType(0)->img_complete()->game_obj().active_self());
}

}  // namespace
