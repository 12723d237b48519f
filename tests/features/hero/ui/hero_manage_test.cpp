// The hero manage popup as the player reaches it: the main stage's hero button opens it on the
// level-up tab; holding a level-up button buys one level per repeat until the gold runs out;
// growth points are spread with the plus and minus buttons, previewed in the stat overview and
// applied by the confirmation.
#include "src/features/hero/ui/hero_manage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/finger.h"
#include "engine/ui/event_system.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/hero/ui/growth/part_growth.h"
#include "src/features/hero/ui/levelup/part_levelup.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/hero/ui/goods_controller.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/ui/goods/controller.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/services/app/layout_check.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace {

namespace finger = engine::ui;
using hb = tw_battle::headless_battle;
using index = ns_popup::popup_enum::index;
using tab = ns_hero::manage::hero_manage::type;
using levelup_index = ns_unit::hero::hero_enum::levelup_index;
using growth_index = ns_unit::hero::hero_enum::growth_index;
using goods = ns_goods::goods_enum::goods_type;
using overview_type = ns_hero::manage::overview::stat::stat_overview::STAT_OVERVIEW_TYPE;

class HeroManageTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(11);
  }
  // A press and release of a hold-to-repeat button: one touch.
  static bool tap(const engine::component* in_btn) {
    if (!in_btn || !finger::press(&in_btn->game_obj())) return false;
    finger::release();
    return true;
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static void set_gold(std::int64_t in_value) {
    const lib_infinity_number::infinity_number gold{decimal(in_value)};  // gold is a big-number good
    wallet().set_goods(goods::GOLD, &gold, "test");
  }
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static std::int64_t levelup_lv(levelup_index in_index) {
    const auto entry = ns_unit::hero::hero_levelup_info_mgr_my::instance().get_item(in_index);
    return entry ? entry->lv() : 0;
  }
  // The hero button of the main stage HUD, then the popup's opening frames.
  ns_hero::manage::hero_manage* open_from_hud() {
    engine::game_object* btn = app_->find("btn_hero");
    EXPECT_NE(btn, nullptr);
    if (!btn || !finger::click(btn)) return nullptr;
    run(12);  // the opening and its fade
    return dynamic_cast<ns_hero::manage::hero_manage*>(popups().get_item(index::HERO_MANAGE));
  }
  template <class Part>
  static Part* page(ns_hero::manage::hero_manage* in_popup, tab in_tab) {
    return dynamic_cast<Part*>(in_popup->part()->get_part(in_tab));
  }
  static ns_hero::manage::overview::stat::item* stat_row(ns_hero::manage::hero_manage* in_popup, overview_type in_type) {
    return in_popup->get_overview()->get_stat_overview()->get_list()->get_item(in_type);
  }
  static ns_goods::controller* goods_bar() {
    engine::game_object* obj = engine::app::current()->find("goods");
    auto* c = obj ? obj->get_component<ns_hero::manage::goods_controller>() : nullptr;
    return c ? c->controller() : nullptr;
  }
};

TEST_F(HeroManageTest, TheHudButtonOpensTheLevelupTabWithTheOverviewAndGoodsBar) {
  ns_hero::manage::hero_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popups().is_show(index::HERO_MANAGE));
  EXPECT_EQ(popup->part()->current_type(), tab::LEVELUP);
  EXPECT_EQ(popup->scene_index(), ns_scene::scene_enum::index::GAME);
  EXPECT_EQ(popup->set_index(), 0);
  // Only the built tabs are registered; the page shows its four lines in order.
  EXPECT_NE(popup->part()->get_tab(tab::GROWTH), nullptr);
  EXPECT_NE(popup->part()->get_part(tab::SKILL), nullptr);
  auto* levelup = page<ns_hero::manage::levelup::part_levelup>(popup, tab::LEVELUP);
  ASSERT_NE(levelup, nullptr);
  ASSERT_EQ(levelup->get_list()->data_count(), 4);
  auto* attack = levelup->get_list()->get_item(levelup_index::ATTACK);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->txt_title()->get_text().rfind("<" + text("HERO_LEVELUP_ATTACK") + "> ", 0), 0u);
  // The HP line carries the PvP note and its values 200 above the ability.
  auto* hp = levelup->get_list()->get_item(levelup_index::HP);
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->txt_desc()->get_text().rfind(text("HERO_LEVELUP_HP") + "(" + text("PVP_ONLY") + ")\n200->", 0), 0u)
      << hp->txt_desc()->get_text();
  // The overview shows the hero and nine stat rows; the goods bar star stones and gold.
  run(2);
  EXPECT_NE(popup->get_overview()->txt_info()->get_text().find(text("PROPERTY_ATK")), std::string::npos);
  EXPECT_EQ(popup->get_overview()->get_stat_overview()->get_list()->data_count(), 9);
  ASSERT_NE(goods_bar(), nullptr);
  EXPECT_TRUE(goods_bar()->is_show_item(goods::STAR_STONE));
  EXPECT_TRUE(goods_bar()->is_show_item(goods::GOLD));
  EXPECT_FALSE(goods_bar()->is_show_item(goods::HERO_STONE));

  // Fewer than three parameters open nothing.
  finger::back_key();
  run(30);
  EXPECT_FALSE(popups().is_show(index::HERO_MANAGE));
  ASSERT_TRUE(popups().show_using_params(index::HERO_MANAGE, ns_scene::scene_enum::index::GAME, 0));
  run(3);
  EXPECT_FALSE(popups().is_show(index::HERO_MANAGE));
}

// Every tab's page keeps to the popup's window, and no two of its texts are drawn on one another.
TEST_F(HeroManageTest, EachTabsPageStaysInsideTheWindowWithoutTextsOnOneAnother) {
  ns_hero::manage::hero_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  engine::transform* window = popup->game_obj().transform().find("window");
  ASSERT_NE(window, nullptr);
  const engine::rect frame = layout_check::rect_of(window->game_obj());
  for (const tab t : {tab::LEVELUP, tab::GROWTH, tab::AWAKENING, tab::SKILL, tab::BERSERKER}) {
    SCOPED_TRACE(static_cast<int>(t));
    tab_abstract* item = popup->part()->get_tab(t);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(finger::click(&item->game_obj()));
    run(6);
    ASSERT_EQ(popup->part()->current_type(), t);
    EXPECT_EQ(layout_check::join(layout_check::outside(popup->game_obj(), frame)), "");
    EXPECT_EQ(layout_check::join(layout_check::crossing_texts(popup->game_obj())), "");
  }
}

TEST_F(HeroManageTest, HoldingLevelupBuysALevelPerRepeatUntilTheGoldRunsOutAndTheMaxButtonHidesAfterASecond) {
  set_gold(1'000'000);
  ns_hero::manage::hero_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  auto* row = page<ns_hero::manage::levelup::part_levelup>(popup, tab::LEVELUP)->get_list()->get_item(
      levelup_index::CRITICAL_PROB);
  ASSERT_NE(row, nullptr);
  const std::int64_t before = levelup_lv(levelup_index::CRITICAL_PROB);
  ASSERT_TRUE(finger::press(&row->btn_levelup()->game_obj()));
  EXPECT_EQ(levelup_lv(levelup_index::CRITICAL_PROB), before + 1);  // the press buys one
  run(30);                                                          // a second held: many repeats
  const std::int64_t held = levelup_lv(levelup_index::CRITICAL_PROB);
  EXPECT_GT(held, before + 5);
  EXPECT_TRUE(shown(row->btn_levelup_max()));
  finger::release();
  run(5);
  EXPECT_EQ(levelup_lv(levelup_index::CRITICAL_PROB), held);  // released: no more
  run(35);
  EXPECT_FALSE(shown(row->btn_levelup_max()));
  const lib_infinity_number::infinity_number million{decimal(std::int64_t{1'000'000})};
  EXPECT_EQ(lib_infinity_number::util_infinity_number::instance().compare(wallet().get_goods_infinity(goods::GOLD), &million),
            lib_infinity_number::infinity_number_enum::SMALL);
  // The row shows the level bought.
  EXPECT_NE(row->txt_title()->get_text().find(ns_unit::unit_mgr::instance().str_lv(held)), std::string::npos);

  // One gold, not enough for one level: the press is refused, the hold stops at once and the button is
  // dimmed.
  set_gold(1);
  run(1);
  EXPECT_FALSE(row->btn_levelup()->interactable());
  ASSERT_TRUE(finger::press(&row->btn_levelup()->game_obj()));
  run(20);
  finger::release();
  EXPECT_EQ(levelup_lv(levelup_index::CRITICAL_PROB), held);
  EXPECT_FALSE(shown(row->btn_levelup_max()));
}

TEST_F(HeroManageTest, GrowthPointsAreSpreadPreviewedAndAppliedByTheConfirmation) {
  wallet().set_goods(goods::STAT_POINT, std::int64_t{3}, "test");
  ns_hero::manage::hero_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  run(2);
  ASSERT_TRUE(finger::click(&popup->part()->get_tab(tab::GROWTH)->game_obj()));
  run(1);
  auto* growth = page<ns_hero::manage::growth::part_growth>(popup, tab::GROWTH);
  ASSERT_NE(growth, nullptr);
  ASSERT_EQ(popup->part()->current_type(), tab::GROWTH);
  EXPECT_EQ(growth->total_stat_point(), 3);
  auto* list = growth->get_list();
  ASSERT_EQ(list->data_count(), 7);
  auto* attack = list->get_item(growth_index::ATTACK);
  auto* speed = list->get_item(growth_index::MOVE_SPEED);
  ASSERT_NE(attack, nullptr);
  ASSERT_NE(speed, nullptr);
  const std::string attack_before = stat_row(popup, overview_type::STAT_ATTACK)->txt_value()->get_text();
  const std::string dps_before = stat_row(popup, overview_type::STAT_DPS)->txt_value()->get_text();

  // Two points on attack, one on move speed; a fourth finds no free point.
  ASSERT_TRUE(tap(attack->btn_add()));
  ASSERT_TRUE(tap(attack->btn_add()));
  ASSERT_TRUE(tap(speed->btn_add()));
  ASSERT_TRUE(tap(speed->btn_add()));
  EXPECT_EQ(growth->total_stat_point(), 0);
  EXPECT_EQ(list->get_item_data(growth_index::ATTACK)->use_stat_point(), 2);
  EXPECT_EQ(list->get_item_data(growth_index::MOVE_SPEED)->use_stat_point(), 1);
  EXPECT_NE(attack->txt_desc()->get_text().find("<color=#01F2E9>" + ns_unit::unit_mgr::instance().str_lv(2)),
            std::string::npos);
  EXPECT_NE(growth->txt_point()->get_text().find("<color=#01F2E9>0</color>"), std::string::npos);
  // The attack row previews in colour; DPS keeps its value; nothing was applied.
  const std::string attack_preview = stat_row(popup, overview_type::STAT_ATTACK)->txt_value()->get_text();
  EXPECT_EQ(attack_preview.rfind("<color=#01F2E9>", 0), 0u) << attack_preview;
  EXPECT_NE(attack_preview, "<color=#01F2E9>" + attack_before + "</color>");
  EXPECT_EQ(stat_row(popup, overview_type::STAT_DPS)->txt_value()->get_text(), dps_before);
  EXPECT_EQ(ns_unit::hero::hero_growth_info_mgr_my::instance().get_level(growth_index::ATTACK), 0);

  // Minus takes one back; another tab drops the preview, coming back shows it again.
  ASSERT_TRUE(tap(speed->btn_sub()));
  ASSERT_TRUE(tap(speed->btn_sub()));
  EXPECT_EQ(growth->total_stat_point(), 1);
  EXPECT_EQ(list->get_item_data(growth_index::MOVE_SPEED)->use_stat_point(), 0);
  ASSERT_TRUE(finger::click(&popup->part()->get_tab(tab::LEVELUP)->game_obj()));
  EXPECT_EQ(stat_row(popup, overview_type::STAT_ATTACK)->txt_value()->get_text(), attack_before);
  ASSERT_TRUE(finger::click(&popup->part()->get_tab(tab::GROWTH)->game_obj()));
  EXPECT_EQ(stat_row(popup, overview_type::STAT_ATTACK)->txt_value()->get_text(), attack_preview);

  // The confirmation applies the two pending points and spends them.
  engine::game_object* confirm = popup->game_obj().transform().find("contents/part_growth/btn_confirm")
                                     ? &popup->game_obj().transform().find("contents/part_growth/btn_confirm")->game_obj()
                                     : nullptr;
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(finger::click(confirm));
  run(12);
  ASSERT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  auto* ok = popups().get_item(index::COMMON_CONFIRM_POPUP)->game_obj().transform().find("window/btn_confirm");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(finger::click(&ok->game_obj()));
  run(30);
  EXPECT_EQ(ns_unit::hero::hero_growth_info_mgr_my::instance().get_level(growth_index::ATTACK), 2);
  EXPECT_EQ(wallet().stat_point(), 1);
  // The toast says growth, not awakening.
  const auto* note = dynamic_cast<ns_notice::notice*>(popups().get_item(index::NOTICE));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(popups().is_show(index::NOTICE));
  EXPECT_EQ(note->txt()->get_text(), lang_mgr::instance().get_text("HERO_GROWTH_SUCC_NOTI"));
  EXPECT_NE(note->txt()->get_text(), lang_mgr::instance().get_text("AWAKENING_SUCC_NOTI"));
  EXPECT_EQ(growth->total_stat_point(), 1);
  EXPECT_EQ(list->get_item_data(growth_index::ATTACK)->use_stat_point(), 0);
  // The applied level is now the hero's own: the row shows it uncoloured.
  EXPECT_EQ(stat_row(popup, overview_type::STAT_ATTACK)->txt_value()->get_text().find("<color"), std::string::npos);

  // Confirming with nothing pending changes nothing and says so.
  ASSERT_TRUE(finger::click(confirm));
  run(12);
  ok = popups().get_item(index::COMMON_CONFIRM_POPUP)->game_obj().transform().find("window/btn_confirm");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(finger::click(&ok->game_obj()));
  run(3);
  EXPECT_EQ(ns_unit::hero::hero_growth_info_mgr_my::instance().get_level(growth_index::ATTACK), 2);
}

TEST_F(HeroManageTest, TheGrowthQuestOpensTheGrowthTabAndClosingSetsItsMenuStepBack) {
  ns_quest::quest_info_mgr_saved_data at;
  at.current_index = ns_quest::quest_enum::index::DEVO_GROW_ATK;
  at.did_start = true;
  auto& quests = ns_quest::quest_info_mgr::instance();
  ASSERT_TRUE(ns_quest::local_data::instance().load_data());  // the quests' goals
  ASSERT_TRUE(quests.load_from_data(serializer::ObjectToByteArraySerialize(at)));
  // The HUD asks for the level-up tab; the quest's guide turns it to the growth tab.
  ns_hero::manage::hero_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->part()->current_type(), tab::GROWTH);
  EXPECT_EQ(quests.current_step(), ns_quest::quest_enum::step::DEVO_GROW_ATK_ITEM);
  // Plus on the attack line moves the guide to the confirmation.
  wallet().set_goods(goods::STAT_POINT, std::int64_t{1}, "test");
  auto* attack = page<ns_hero::manage::growth::part_growth>(popup, tab::GROWTH)->get_list()->get_item(growth_index::ATTACK);
  ASSERT_NE(attack, nullptr);
  ASSERT_TRUE(tap(attack->btn_add()));
  EXPECT_EQ(quests.current_step(), ns_quest::quest_enum::step::DEVO_GROW_ATK_CONFIRM);
  finger::back_key();
  run(30);
  EXPECT_FALSE(popups().is_show(index::HERO_MANAGE));
  EXPECT_EQ(quests.current_step(), ns_quest::quest_enum::step::DEVO_GROW_ATK_MENU);
}


// The growth rows' texts: pending points in the preview colour, the maximum line, and the PvP
// note on HP and dodge (in parentheses; right after the maximum line when there is one).
TEST_F(HeroManageTest, GrowthRowTextsCarryThePendingLevelTheMaximumAndThePvpNote) {
  using ns_hero::manage::growth::item;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  const std::string pvp = "(" + text("PVP_ONLY") + ")";
  const auto attack = heroes.get_growth_data(growth_index::ATTACK);  // no maximum
  const auto hp = heroes.get_growth_data(growth_index::HP);          // no maximum
  const auto dodge = heroes.get_growth_data(growth_index::DODGE);    // maximum 100
  ASSERT_TRUE(attack && hp && dodge);
  struct row {
    const ns_unit::hero::hero_growth_data* data;
    std::int64_t lv, use;
    std::string expected;
  };
  for (const row& r : {
           row{attack.get(), 3, 0, attack->name() + " " + units.str_lv(3)},
           row{attack.get(), 3, 2, attack->name() + " <color=#01F2E9>" + units.str_lv(5) + "</color>"},
           row{hp.get(), 0, 0, hp->name() + " " + units.str_lv(0) + "\n" + pvp},
           row{dodge.get(), 1, 0, dodge->name() + " " + units.str_lv(1) + "\n(" + units.str_lv_max(100) + ")" + pvp},
       }) {
    EXPECT_EQ(item::str_desc(*r.data, r.lv, r.use, r.data->max_lv()), r.expected);
  }
}


TEST_F(HeroManageTest, AGrowthLineAtItsMaximumTakesNoMorePendingPoints) {
  wallet().set_goods(goods::STAT_POINT, std::int64_t{5}, "test");
  auto entry = ns_unit::hero::hero_growth_info_mgr_my::instance().add_item(growth_index::DODGE, false);
  ASSERT_NE(entry, nullptr);
  entry->set_lv(99);  // the dodge line stops at 100
  ns_hero::manage::hero_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(finger::click(&popup->part()->get_tab(tab::GROWTH)->game_obj()));
  run(1);
  auto* growth = page<ns_hero::manage::growth::part_growth>(popup, tab::GROWTH);
  auto* dodge = growth->get_list()->get_item(growth_index::DODGE);
  ASSERT_NE(dodge, nullptr);
  ASSERT_TRUE(tap(dodge->btn_add()));
  ASSERT_TRUE(tap(dodge->btn_add()));
  EXPECT_TRUE(dodge->is_max_lv());
  EXPECT_EQ(growth->get_list()->get_item_data(growth_index::DODGE)->use_stat_point(), 1);
  EXPECT_EQ(growth->total_stat_point(), 4);
  // Minus below nothing pending changes nothing either.
  auto* hit = growth->get_list()->get_item(growth_index::HIT);
  ASSERT_TRUE(tap(hit->btn_sub()));
  EXPECT_EQ(growth->total_stat_point(), 4);
  EXPECT_EQ(growth->get_list()->get_item_data(growth_index::HIT)->use_stat_point(), 0);
}

}  // namespace
