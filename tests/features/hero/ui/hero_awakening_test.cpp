// The hero manage popup's AWAKENING tab as the player uses it: the tab shows the price and the
// level the next awakening needs with ATTACK and HP now and after; its button awakens the hero
// after the confirmation, paying hero stones and opening an ability slot; a refusal pays
// nothing. The tab's red dot lights once the hero can awaken, with exactly the price too.
#include "src/features/hero/ui/awakening/part_awakening.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/finger.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/hero/ui/awakening/btn_awakening_ability.h"
#include "src/features/hero/ui/hero_manage.h"
#include "src/features/hero/ui/overview/tab_alarm_awakening.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace {

namespace finger = engine::ui;
using hb = tw_battle::headless_battle;
using index = ns_popup::popup_enum::index;
using tab = ns_hero::manage::hero_manage::type;
using goods = ns_goods::goods_enum::goods_type;
using number = lib_infinity_number::infinity_number;
namespace aw = ns_hero::manage::awakening;

class HeroAwakeningTabTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(17);
    hero_ = ns_unit::hero::hero_mgr::instance().devo_info();
    ASSERT_NE(hero_, nullptr);
  }
  void TearDown() override {
    hero_.reset();
    game_scene_fixture::TearDown();
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static bool shown(const engine::game_object* in_o) { return in_o && in_o->active_in_hierarchy(); }
  static std::string stones() {
    const number* held = ns_user::user_info_mgr::instance().get_goods_infinity(goods::HERO_STONE);
    return held ? held->ToString(false) : "0";
  }
  // The price of the hero's next awakening, less in_short stones.
  void set_stones_for_next(std::int64_t in_short) {
    number held(*ns_unit::hero::hero_mgr::instance().get_awakening_cost(hero_->awakening()));
    if (in_short > 0) {
      const number less{decimal(in_short)};
      held.sub(&less, false, true);
    }
    ns_user::user_info_mgr::instance().set_goods(goods::HERO_STONE, &held, "test");
  }
  void set_lv(int in_lv) {
    hero_->set_lv(in_lv);
    ns_unit::hero::hero_mgr::instance().dispatch_lv_refresh();
  }
  // The popup from the HUD's hero button, on the AWAKENING tab.
  aw::part_awakening* open_awakening() {
    engine::game_object* btn = app_->find("btn_hero");
    if (!btn || !finger::click(btn)) return nullptr;
    run(12);
    popup_ = dynamic_cast<ns_hero::manage::hero_manage*>(popups().get_item(index::HERO_MANAGE));
    if (!popup_ || !popup_->part()->get_tab(tab::AWAKENING)) return nullptr;
    if (!finger::click(&popup_->part()->get_tab(tab::AWAKENING)->game_obj())) return nullptr;
    run(1);
    return dynamic_cast<aw::part_awakening*>(popup_->part()->get_part(tab::AWAKENING));
  }
  // The awakening button, then the confirmation's OK.
  bool awaken_through_confirmation(aw::part_awakening* in_page) {
    if (!finger::click(&in_page->btn_awakening()->game_obj())) return false;
    run(12);
    if (!popups().is_show(index::COMMON_CONFIRM_POPUP)) return false;
    engine::transform* ok =
        popups().get_item(index::COMMON_CONFIRM_POPUP)->game_obj().transform().find("window/btn_confirm");
    if (!ok || !finger::click(&ok->game_obj())) return false;
    run(2);
    return true;
  }
  engine::game_object* tab_dot() const {
    engine::transform* dot = popup_->part()->get_tab(tab::AWAKENING)->game_obj().transform().find("img_alarm");
    return dot ? &dot->game_obj() : nullptr;
  }

  std::shared_ptr<ns_unit::hero::hero_info> hero_;
  ns_hero::manage::hero_manage* popup_ = nullptr;
};

TEST_F(HeroAwakeningTabTest, TheTabShowsPriceLevelLineAndStatsAndRefusesBelowTheLevel) {
  set_lv(49);
  set_stones_for_next(0);
  aw::part_awakening* page = open_awakening();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(shown(page));
  const auto& units = ns_unit::unit_mgr::instance();
  EXPECT_EQ(page->txt_desc()->get_text(),
            text("HERO_AWAKENING_DESC") + "\n- " + lang_mgr::fill_placeholders(text("AWAKENING_LV_FAIL"), {"50", "49"}));
  ASSERT_TRUE(shown(page->btn_awakening()));
  EXPECT_EQ(page->btn_awakening()->txt_cost()->get_text(),
            util_mgr::instance().str_num(ns_unit::hero::hero_mgr::instance().get_awakening_cost(0)->ToString(false)));
  aw::stat_list* stats = page->get_stat_list();
  ASSERT_TRUE(shown(stats));
  EXPECT_EQ(stats->txt_current_title()->get_text(), units.str_awakening(0));
  EXPECT_EQ(stats->txt_next_title()->get_text(), units.str_awakening(1));
  ASSERT_EQ(stats->items().size(), 2u);
  EXPECT_EQ(stats->items()[0]->stat_index(), ns_unit::stat_enum::index::ATTACK);
  EXPECT_EQ(stats->items()[1]->stat_index(), ns_unit::stat_enum::index::HP);
  for (const auto& row : stats->items()) {
    EXPECT_FALSE(row->txt_current()->get_text().empty());
    EXPECT_NE(row->txt_current()->get_text(), row->txt_next()->get_text());
  }
  // Level 49 cannot awaken: nothing paid, no slot opened; the dot stays off.
  EXPECT_FALSE(shown(tab_dot()));
  const std::string before = stones();
  ASSERT_TRUE(awaken_through_confirmation(page));
  EXPECT_EQ(hero_->awakening(), 0);
  EXPECT_EQ(stones(), before);
  EXPECT_EQ(ns_awakening_ability::awakening_ability_info_mgr_my::instance().count(), 0);
}

TEST_F(HeroAwakeningTabTest, ExactlyThePriceLightsTheDotAndAwakensTheHero) {
  set_lv(50);
  set_stones_for_next(1);
  aw::part_awakening* page = open_awakening();
  ASSERT_NE(page, nullptr);
  // One stone short: no dot, and the awakening is refused.
  EXPECT_FALSE(shown(tab_dot()));
  ASSERT_TRUE(awaken_through_confirmation(page));
  EXPECT_EQ(hero_->awakening(), 0);
  run(12);  // the shortage popup, if any, closes with the back key
  finger::back_key();
  run(12);

  // Exactly the price: the dot lights, the awakening takes every stone and opens a slot.
  set_stones_for_next(0);
  EXPECT_TRUE(ns_hero::manage::overview::tab_alarm_awakening::is_awakening_enable());
  EXPECT_TRUE(shown(tab_dot()));
  ASSERT_TRUE(popups().is_show(index::HERO_MANAGE));
  auto* ability = page->game_obj().transform().find("btn_awakening_ability")->game_obj().get_component<aw::btn_awakening_ability>();
  ASSERT_NE(ability, nullptr);
  EXPECT_FALSE(shown(ability->img_alarm()));
  ASSERT_TRUE(awaken_through_confirmation(page));
  EXPECT_EQ(hero_->awakening(), 1);
  EXPECT_EQ(stones(), "0");
  EXPECT_EQ(ns_awakening_ability::awakening_ability_info_mgr_my::instance().count(), 1);
  run(2);
  // The new empty slot lights both dots; the page shows the next step.
  EXPECT_TRUE(shown(ability->img_alarm()));
  EXPECT_TRUE(shown(tab_dot()));
  EXPECT_EQ(page->get_stat_list()->txt_current_title()->get_text(), ns_unit::unit_mgr::instance().str_awakening(1));
  EXPECT_EQ(page->txt_desc()->get_text(),
            text("HERO_AWAKENING_DESC") + "\n- " + lang_mgr::fill_placeholders(text("AWAKENING_LV_FAIL"), {"100", "50"}));
}

TEST_F(HeroAwakeningTabTest, TheTwentiethAwakeningLeavesOnlyTheDescription) {
  hero_->set_awakening(19);
  set_lv(1000);
  set_stones_for_next(0);
  aw::part_awakening* page = open_awakening();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(shown(page->btn_awakening()));
  ASSERT_TRUE(awaken_through_confirmation(page));
  EXPECT_EQ(hero_->awakening(), 20);
  run(2);
  EXPECT_FALSE(shown(page->btn_awakening()));
  EXPECT_FALSE(shown(page->get_stat_list()));
  EXPECT_EQ(page->txt_desc()->get_text(),
            text("HERO_AWAKENING_DESC") + "\n- " + lang_mgr::fill_placeholders(text("AWAKENING_LV_FAIL"), {"1,050", "1,000"}));
}

TEST_F(HeroAwakeningTabTest, AChangeWhileTheTabIsHiddenWaitsForItsNextSelection) {
  set_lv(49);
  aw::part_awakening* page = open_awakening();
  ASSERT_NE(page, nullptr);
  const std::string before = page->txt_desc()->get_text();
  ASSERT_TRUE(finger::click(&popup_->part()->get_tab(tab::LEVELUP)->game_obj()));
  run(1);
  ASSERT_FALSE(shown(page));
  hero_->set_lv(50);
  set_stones_for_next(0);  // a goods change: the hidden tab only goes stale
  EXPECT_FALSE(page->did_refresh());
  EXPECT_EQ(page->txt_desc()->get_text(), before);
  ASSERT_TRUE(finger::click(&popup_->part()->get_tab(tab::AWAKENING)->game_obj()));
  run(1);
  EXPECT_TRUE(page->did_refresh());
  EXPECT_EQ(page->txt_desc()->get_text(), text("HERO_AWAKENING_DESC"));
}

}  // namespace
