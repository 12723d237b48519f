// The hero manage popup's berserker tab as the player reaches it from the main stage: the grid of
// forms, a tap opening the brief, buying through the brief's confirmation, equipping into the
// popup's scene set, the reset's refund, and the back key closing the brief before the popup.
#include <gtest/gtest.h>

#include <string>

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_ui.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/hero/ui/overview/stat/stat_overview.h"
#include "src/features/hero/ui/skill_brief.h"
#include "tests/features/hero/ui/berserker_tab_fixture.h"

namespace {

using scene = ns_scene::scene_enum::index;
using team = ns_team::team_enum::team_type;

class HeroBerserkerTabTest : public tw_hero_ui::berserker_tab_fixture {
 protected:
  static bool is_equipped(form in_form) {
    return ns_berserker_equip::berserker_equip_info_mgr::is_equipped(team::MY_TEAM, scene::GAME, 0, in_form);
  }
  static std::string str_ability(const ns_ability::ability_stat_data* in_ability) {
    return ns_ability::ability_mgr::instance().str_ability_using_data(in_ability, -1, ns_skill::skill_enum::index::NONE,
                                                                      "", false, true);
  }
};

TEST_F(HeroBerserkerTabTest, AFormIsBoughtThroughItsBriefThenEquippedIntoThePopupsSceneSet) {
  // Every player owns DEFAULT from the game's entry on (the scene here is loaded without the login).
  if (!owned().get_item(form::DEFAULT)) {
    ASSERT_TRUE(owned().add_item(form::DEFAULT));
  }
  set_goods(goods::STAR_STONE, 100'000);
  ns_hero::manage::hero_manage* popup = open_berserker_tab();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->part()->current_type(), tab::BERSERKER);
  auto* grid = page(popup)->get_list();
  ASSERT_NE(grid, nullptr);
  // One cell per row of the table, in its order.
  const auto* indices = ns_berserker::local_data::instance().index_list();
  ASSERT_NE(indices, nullptr);
  EXPECT_EQ(grid->data_count(), static_cast<int>(indices->size()));
  ns_hero::manage::berserker_brief* brief = popup->get_berserker_brief();
  ASSERT_NE(brief, nullptr);
  EXPECT_FALSE(shown(brief));

  // A form not owned: its level-1 ability, the row's attack ratio, the buy price in star stones
  // and no other action.
  const auto row = forms().get_data(form::SLIME);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(owned().get_item(form::SLIME), nullptr);
  ASSERT_TRUE(tap(cell(popup, form::SLIME)));
  run(1);
  ASSERT_TRUE(shown(brief));
  EXPECT_EQ(brief->berserker_index(), form::SLIME);
  EXPECT_TRUE(shown(cell(popup, form::SLIME)->img_select()));
  EXPECT_EQ(brief->txt_name()->get_text(), row->name);  // no level while not owned
  EXPECT_EQ(brief->txt_ability()->get_text(), str_ability(forms().calc_ability(form::SLIME, 1).get()));
  const std::string desc = brief->txt_desc()->get_text();
  EXPECT_EQ(desc.substr(0, desc.find('\n')), util_mgr::instance().str_percent(row->buff_attack, true));
  EXPECT_TRUE(shown(brief->get_btn_buy()));
  EXPECT_EQ(brief->get_btn_buy()->txt_cost()->get_text(), cost_text(goods::STAR_STONE, row->cost));
  EXPECT_FALSE(shown(brief->btn_levelup()));
  EXPECT_FALSE(shown(brief->btn_reset()));
  EXPECT_FALSE(shown(brief->btn_equip()));
  ASSERT_NE(brief->unit(), nullptr);
  EXPECT_EQ(brief->unit_berserker_index(), form::SLIME);

  // The selected cell tapped again asks nothing: a brief hidden behind its back stays hidden.
  brief->hide();
  ASSERT_TRUE(tap(cell(popup, form::SLIME)));
  run(1);
  EXPECT_FALSE(shown(brief));
  ASSERT_TRUE(forms().dispatch_brief_show(form::SLIME));

  // Buying goes through the confirmation; the brief follows on the next frame.
  ASSERT_TRUE(tap(brief->get_btn_buy()));
  run(12);
  EXPECT_EQ(owned().get_item(form::SLIME), nullptr);
  ASSERT_TRUE(confirm());
  ASSERT_NE(owned().get_item(form::SLIME), nullptr);
  EXPECT_EQ(get_goods(goods::STAR_STONE), 100'000 - row->cost);
  EXPECT_FALSE(shown(brief->get_btn_buy()));
  EXPECT_TRUE(shown(brief->btn_levelup()));
  EXPECT_TRUE(shown(brief->btn_equip()));
  EXPECT_FALSE(shown(brief->btn_reset()));
  EXPECT_EQ(brief->txt_name()->get_text(), row->name + " " + ns_unit::unit_mgr::instance().str_lv(1));
  run(150);  // the purchase's toast has gone

  // Equip writes the popup's scene set; the button goes, and the overview redraws the hero's attack
  // with the form's team-wide attack ability.
  ASSERT_FALSE(is_equipped(form::SLIME));
  auto attack_text = [popup] {
    auto* row = popup->get_overview()->get_stat_overview()->get_list()->get_item(
        ns_hero::manage::overview::stat::stat_overview::STAT_OVERVIEW_TYPE::STAT_ATTACK);
    return row ? row->txt_value()->get_text() : std::string("?");
  };
  const std::string attack_before = attack_text();
  ASSERT_TRUE(tap(brief->btn_equip()));
  run(2);
  EXPECT_TRUE(is_equipped(form::SLIME));
  EXPECT_FALSE(shown(brief->btn_equip()));
  EXPECT_NE(attack_text(), attack_before);
  run(150);

  // Another cell moves the frame and re-fills the brief: DEFAULT, owned at level 1 and no longer
  // in the set, offers equip and neither buy nor reset.
  ASSERT_TRUE(tap(cell(popup, form::DEFAULT)));
  run(1);
  EXPECT_EQ(brief->berserker_index(), form::DEFAULT);
  EXPECT_FALSE(shown(cell(popup, form::SLIME)->img_select()));
  EXPECT_TRUE(shown(cell(popup, form::DEFAULT)->img_select()));
  EXPECT_EQ(brief->unit_berserker_index(), form::DEFAULT);
  EXPECT_FALSE(shown(brief->get_btn_buy()));
  EXPECT_FALSE(shown(brief->btn_reset()));
  EXPECT_TRUE(shown(brief->btn_equip()));
  ASSERT_TRUE(tap(brief->btn_equip()));
  run(2);
  EXPECT_TRUE(is_equipped(form::DEFAULT));
  EXPECT_FALSE(shown(brief->btn_equip()));

  // Another tab hides the brief; back on the tab the grid keeps its selection.
  ASSERT_TRUE(engine::ui::click(&popup->part()->get_tab(tab::LEVELUP)->game_obj()));
  run(1);
  EXPECT_FALSE(shown(brief));
  ASSERT_TRUE(engine::ui::click(&popup->part()->get_tab(tab::BERSERKER)->game_obj()));
  run(1);
  ASSERT_NE(grid->select_item_data(), nullptr);
  EXPECT_EQ(grid->select_item_data()->berserker_index(), form::DEFAULT);

  // A skill bound to a form names it in the skill brief.
  EXPECT_EQ(ns_hero::manage::skill_brief::str_berserker(form::NONE), "");
  EXPECT_NE(ns_hero::manage::skill_brief::str_berserker(form::SLIME).find(row->name), std::string::npos);
}

TEST_F(HeroBerserkerTabTest, ALevelTwoFormIsResetForItsRefundAndTheBackKeyClosesTheBriefFirst) {
  ASSERT_TRUE(owned().add_item(form::SLIME));
  const auto refund = forms().get_levelup_cost(form::SLIME, 1);
  ASSERT_NE(refund, nullptr);
  set_goods(goods::STAR_STONE, 1'000);
  set_goods(goods::BERSERKER_STONE, 0);
  ns_hero::manage::hero_manage* popup = open_berserker_tab();
  ASSERT_NE(popup, nullptr);
  ns_hero::manage::berserker_brief* brief = popup->get_berserker_brief();
  ASSERT_TRUE(tap(cell(popup, form::SLIME)));
  run(1);
  ASSERT_TRUE(shown(brief));
  // Level 1: nothing to reset, so no button and a tap shows nothing.
  EXPECT_FALSE(shown(brief->btn_reset()));
  brief->onResetClick();
  run(12);
  EXPECT_FALSE(popups().is_show(popup_index::COMMON_CONFIRM_POPUP));

  // Level 2: the reset priced 500 star stones; confirming refunds the level-1 price.
  ASSERT_TRUE(owned().add_level(form::SLIME, 1));
  ASSERT_TRUE(forms().dispatch_refresh(form::SLIME, true));
  ASSERT_TRUE(shown(brief->btn_reset()));
  EXPECT_EQ(brief->btn_reset()->txt_cost()->get_text(), cost_text(goods::STAR_STONE, 500));
  ASSERT_TRUE(tap(brief->btn_reset()));
  run(12);
  ASSERT_TRUE(confirm());
  EXPECT_EQ(owned().get_item(form::SLIME)->lv(), 1);
  EXPECT_EQ(get_goods(goods::STAR_STONE), 500);
  EXPECT_EQ(get_goods(goods::BERSERKER_STONE), std::stoll(refund->ToString(false)));
  EXPECT_FALSE(shown(brief->btn_reset()));
  run(150);

  // The back key closes the brief and clears the grid's selection; the popup stays.
  engine::ui::back_key();
  run(2);
  EXPECT_FALSE(shown(brief));
  EXPECT_EQ(page(popup)->get_list()->select_item_data(), nullptr);
  EXPECT_FALSE(shown(cell(popup, form::SLIME)->img_select()));
  EXPECT_TRUE(popups().is_show(popup_index::HERO_MANAGE));
  engine::ui::back_key();
  run(30);
  EXPECT_FALSE(popups().is_show(popup_index::HERO_MANAGE));
}

}  // namespace
