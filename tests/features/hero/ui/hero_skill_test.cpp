// The hero manage popup's skill tab as the player reaches it from the main stage: the tree grid
// with its filters, a tap on a skill opening its brief, buying through the brief's confirmation,
// and a skill deployed into the slot chosen for it by a tap in the tab, through the overview's skill
// slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/finger.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/hero/ui/hero_manage.h"
#include "src/features/hero/ui/overview/overview.h"
#include "src/features/hero/ui/overview/skill_equip_item.h"
#include "src/features/hero/ui/skill/part_skill.h"
#include "src/features/hero/ui/skill/proficiency_lv.h"
#include "src/features/hero/ui/skill_brief.h"
#include "src/features/skill_hero/ui/skill_hero_levelup.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/skill_equip/ui/ingame_list/skill_ingame_list.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace {

namespace finger = engine::ui;
namespace skill_ui = ns_hero::manage::skill;
using hb = tw_battle::headless_battle;
using index = ns_popup::popup_enum::index;
using tab = ns_hero::manage::hero_manage::type;
using filter = skill_ui::visible_type;
using hero_skill = ns_skill_hero::skill_hero_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using scene = ns_scene::scene_enum::index;

class HeroSkillTabTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(11);
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static bool owns(hero_skill in_skill) {
    return ns_skill_hero::skill_hero_info_mgr_my::instance().get_item(in_skill) != nullptr;
  }
  // The main stage's hero button, then the SKILL tab.
  ns_hero::manage::hero_manage* open_skill_tab() {
    engine::game_object* btn = app_->find("btn_hero");
    if (!btn || !finger::click(btn)) return nullptr;
    run(12);
    auto* popup = dynamic_cast<ns_hero::manage::hero_manage*>(popups().get_item(index::HERO_MANAGE));
    if (!popup || !popup->part()->get_tab(tab::SKILL)) return nullptr;
    if (!finger::click(&popup->part()->get_tab(tab::SKILL)->game_obj())) return nullptr;
    run(1);
    return popup;
  }
  static skill_ui::part_skill* skill_page(ns_hero::manage::hero_manage* in_popup) {
    return dynamic_cast<skill_ui::part_skill*>(in_popup->part()->get_part(tab::SKILL));
  }
  // The cell of a skill in the grid, by its tree and tier.
  static skill_ui::slot* cell(skill_ui::part_skill* in_page, hero_skill in_skill) {
    const auto row = ns_skill_hero::skill_hero_mgr::instance().get_data(in_skill);
    skill_ui::item* r = row ? in_page->get_list()->get_item_using_order(row->tree_order) : nullptr;
    return r ? r->get_slot(static_cast<int>(row->tree_index)) : nullptr;
  }
  static bool tap(skill_ui::slot* in_cell) { return in_cell && finger::click(&in_cell->pic()->game_obj()); }
  // A skill slot of the overview beside the tabs.
  static ns_hero::manage::overview::skill_equip_item* overview_slot(ns_hero::manage::hero_manage* in_popup, int in_slot) {
    auto* o = in_popup->get_overview();
    return o && o->get_skill_overview() && o->get_skill_overview()->equip_list()
               ? o->get_skill_overview()->equip_list()->get_item(in_slot)
               : nullptr;
  }
  static bool tap(ns_hero::manage::overview::skill_equip_item* in_slot) {
    return in_slot && in_slot->pic() && finger::click(&in_slot->pic()->game_obj());
  }
  static bool tap(const engine::component* in_c) { return in_c && finger::click(&in_c->game_obj()); }

};

TEST_F(HeroSkillTabTest, TheGridHasOneRowPerTierFiltersDimOtherKindsAndReselectingStartsUnfiltered) {
  ns_hero::manage::hero_manage* popup = open_skill_tab();
  ASSERT_NE(popup, nullptr);
  skill_ui::part_skill* page = skill_page(popup);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(popup->part()->current_type(), tab::SKILL);
  // Tiers 0..5 are held by the table, 6 by none.
  EXPECT_EQ(page->get_list()->data_count(), 6);
  EXPECT_FALSE(skill_ui::list::is_exist_skill(6));
  EXPECT_FALSE(skill_ui::list::is_exist_skill(-1));
  // A tree's last skill draws no line down: water ends at tier 5, land at tier 4 (its tier-5 cell
  // is hidden); wind's tier 1 goes on.
  EXPECT_FALSE(shown(cell(page, hero_skill::TIME_TRAP)->img_line()));
  EXPECT_FALSE(shown(cell(page, hero_skill::BLEEDING)->img_line()));
  EXPECT_TRUE(shown(cell(page, hero_skill::SHOCK)->img_line()));
  skill_ui::item* last_row = page->get_list()->get_item_using_order(5);
  ASSERT_NE(last_row, nullptr);
  EXPECT_FALSE(last_row->get_slot(2)->game_obj().active_self());
  EXPECT_FALSE(last_row->get_slot(3)->game_obj().active_self());

  // FIREBALL is active, HP_ADD_PASSIVE passive.
  skill_ui::slot* active = cell(page, hero_skill::FIREBALL);
  skill_ui::slot* passive = cell(page, hero_skill::HP_ADD_PASSIVE);
  ASSERT_NE(active, nullptr);
  ASSERT_NE(passive, nullptr);
  struct filter_case {
    filter tab_type;
    float active_alpha;
    float passive_alpha;
  };
  for (const filter_case& c : {filter_case{filter::PASSIVE, 0.2f, 1.0f}, filter_case{filter::ACTIVE, 1.0f, 0.2f},
                               filter_case{filter::BERSERKER, 0.2f, 0.2f}, filter_case{filter::ALL, 1.0f, 1.0f}}) {
    ASSERT_TRUE(tap(page->tabs()->get_tab(c.tab_type)));
    run(1);
    EXPECT_EQ(page->current_type(), c.tab_type);
    EXPECT_FLOAT_EQ(cell(page, hero_skill::FIREBALL)->pic_alpha(), c.active_alpha) << static_cast<int>(c.tab_type);
    EXPECT_FLOAT_EQ(cell(page, hero_skill::HP_ADD_PASSIVE)->pic_alpha(), c.passive_alpha)
        << static_cast<int>(c.tab_type);
  }
  // Filtered, then the tab chosen again: unfiltered.
  ASSERT_TRUE(tap(page->tabs()->get_tab(filter::PASSIVE)));
  run(1);
  ASSERT_TRUE(finger::click(&popup->part()->get_tab(tab::LEVELUP)->game_obj()));
  run(1);
  ASSERT_TRUE(finger::click(&popup->part()->get_tab(tab::SKILL)->game_obj()));
  run(1);
  EXPECT_EQ(page->current_type(), filter::ALL);
  EXPECT_FLOAT_EQ(cell(page, hero_skill::FIREBALL)->pic_alpha(), 1.0f);

  // The proficiency panel follows skill levels: exp within the level over the level's span.
  auto* panel = app_->find("proficiency_lv")->get_component<skill_ui::proficiency_lv>();
  ASSERT_NE(panel, nullptr);
  auto& owned = ns_skill_hero::skill_hero_info_mgr_my::instance();
  ASSERT_NE(owned.add_item(hero_skill::FIREBALL), nullptr);
  owned.get_item(hero_skill::FIREBALL)->set_lv(16);
  ASSERT_TRUE(ns_skill_hero::skill_hero_mgr::instance().dispatch_refresh(hero_skill::FIREBALL, true));
  const auto data = ns_skill_hero::skill_hero_mgr::instance().make_proficiency_lv_data(ns_team::team_enum::team_type::MY_TEAM);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(panel->txt_value()->get_text(), std::to_string(data->current_exp_from_current_lv()) + "/" +
                                                std::to_string(data->next_exp_from_current_lv()));
  EXPECT_NE(panel->txt_title()->get_text().find(ns_unit::unit_mgr::instance().str_lv(data->lv())), std::string::npos);
  if (data->next_exp_from_current_lv() > 0) {
    EXPECT_FLOAT_EQ(panel->img_gauge()->fill_amount(), static_cast<float>(data->current_exp_from_current_lv()) /
                                                           static_cast<float>(data->next_exp_from_current_lv()));
  }
}

TEST_F(HeroSkillTabTest, ASkillIsBoughtThroughItsBriefAndDeployedIntoTheChosenSlotByATapInTheTab) {
  ns_user::user_info_mgr::instance().set_goods(goods::STAR_STONE, std::int64_t{10'000}, "test");
  ns_hero::manage::hero_manage* popup = open_skill_tab();
  ASSERT_NE(popup, nullptr);
  skill_ui::part_skill* page = skill_page(popup);
  ns_hero::manage::skill_brief* brief = popup->get_skill_brief();
  ASSERT_NE(brief, nullptr);
  EXPECT_FALSE(shown(brief));

  // An unowned root skill: the brief shows its buy price only.
  ASSERT_TRUE(tap(cell(page, hero_skill::FIREBALL)));
  run(1);
  ASSERT_TRUE(shown(brief));
  EXPECT_EQ(brief->skill_hero_index(), hero_skill::FIREBALL);
  EXPECT_TRUE(shown(brief->get_btn_buy()));
  EXPECT_FALSE(shown(brief->btn_level_up()));
  EXPECT_FALSE(shown(brief->btn_reset()));
  EXPECT_FALSE(shown(brief->btn_equip()));
  EXPECT_FALSE(shown(brief->btn_unequip()));
  const std::string name = brief->txt_name()->get_text();
  EXPECT_EQ(name.front(), '<');
  EXPECT_EQ(name.substr(name.size() - 2), " >");  // no level while unowned

  // Buying goes through the confirmation.
  ASSERT_TRUE(tap(brief->get_btn_buy()));
  run(12);
  ns_popup::popup* confirm = popups().get_item(index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(confirm, nullptr);
  EXPECT_FALSE(owns(hero_skill::FIREBALL));
  engine::transform* ok = confirm->transform().find("window/btn_confirm");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(finger::click(&ok->game_obj()));
  run(12);
  ASSERT_TRUE(owns(hero_skill::FIREBALL));
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE), 10'000 - 200);
  // The brief follows: owned at level 1, so level-up and equip, no reset.
  EXPECT_FALSE(shown(brief->get_btn_buy()));
  EXPECT_TRUE(shown(brief->btn_level_up()));
  EXPECT_TRUE(shown(brief->btn_equip()));
  EXPECT_FALSE(shown(brief->btn_reset()));
  run(150);  // the purchase's toast has gone

  // An empty slot of the overview picked first (the brief, which lies over the overview, closed by
  // the back key): the arrows mark owned skills not in the set; a tap on one puts it there and ends
  // the mode.
  auto& deploy = ns_skill_equip::skill_equip_mgr::instance();
  finger::back_key();
  run(1);
  ASSERT_FALSE(shown(brief));
  ASSERT_TRUE(popups().is_show(index::HERO_MANAGE));
  ASSERT_TRUE(tap(overview_slot(popup, 1)));
  run(1);
  ASSERT_EQ(deploy.deploy_slot(), 1);
  EXPECT_TRUE(shown(cell(page, hero_skill::FIREBALL)->img_arrow()));
  EXPECT_FALSE(shown(cell(page, hero_skill::HP_ADD_PASSIVE)->img_arrow()));  // not owned
  ASSERT_TRUE(tap(cell(page, hero_skill::FIREBALL)));
  run(2);
  auto& sets = ns_skill_equip::skill_equip_info_mgr_my::instance();
  EXPECT_EQ(sets.get_skill_hero_index(scene::GAME, 0, 1), hero_skill::FIREBALL);
  EXPECT_FALSE(deploy.is_deploy_slot_mode());
  EXPECT_FALSE(shown(cell(page, hero_skill::FIREBALL)->img_arrow()));
  EXPECT_TRUE(cell(page, hero_skill::FIREBALL)->pic()->game_obj().active_in_hierarchy());
  EXPECT_EQ(overview_slot(popup, 1)->current_skill_hero_index(), hero_skill::FIREBALL);
  run(150);  // the equip toast has gone

  // The brief of an equipped skill offers unequip, which empties the slot.
  ASSERT_TRUE(tap(cell(page, hero_skill::FIREBALL)));
  run(2);
  ASSERT_TRUE(shown(brief));
  EXPECT_TRUE(shown(brief->btn_unequip()));
  EXPECT_FALSE(shown(brief->btn_equip()));
  ASSERT_TRUE(tap(brief->btn_unequip()));
  run(2);
  EXPECT_EQ(sets.get_skill_hero_index(scene::GAME, 0, 1), hero_skill::NONE);
  EXPECT_TRUE(shown(brief->btn_equip()));

  // Equip picks the skill first and closes the brief; the overview's slots show their drop arrows,
  // and a tap on slot 2 puts it there.
  ASSERT_TRUE(tap(brief->btn_equip()));
  run(1);
  EXPECT_FALSE(shown(brief));
  EXPECT_EQ(deploy.deploy_skill_hero_index(), hero_skill::FIREBALL);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(shown(overview_slot(popup, s)->img_arrow())) << s;
  ASSERT_TRUE(tap(overview_slot(popup, 2)));
  run(2);
  EXPECT_EQ(sets.get_skill_hero_index(scene::GAME, 0, 2), hero_skill::FIREBALL);
  EXPECT_FALSE(deploy.is_deploy_skill_mode());
  EXPECT_FALSE(shown(overview_slot(popup, 2)->img_arrow()));
  run(150);
  // A filled slot opens its skill's brief.
  ASSERT_FALSE(shown(brief));
  ASSERT_TRUE(tap(overview_slot(popup, 2)));
  run(1);
  ASSERT_TRUE(shown(brief));
  EXPECT_EQ(brief->skill_hero_index(), hero_skill::FIREBALL);
  // Picked again, the mode ends when another tab is chosen, which also shows the stat rows again.
  ASSERT_TRUE(tap(brief->btn_unequip()));
  run(2);
  ASSERT_TRUE(tap(brief->btn_equip()));
  run(1);
  ASSERT_TRUE(finger::click(&popup->part()->get_tab(tab::LEVELUP)->game_obj()));
  run(1);
  EXPECT_FALSE(deploy.is_deploy_skill_mode());
  EXPECT_FALSE(shown(popup->get_overview()->get_skill_overview()));
  EXPECT_TRUE(shown(popup->get_overview()->get_stat_overview()));

  // An unowned skill tapped while a slot waits cancels the slot mode and opens its brief.
  ASSERT_TRUE(finger::click(&popup->part()->get_tab(tab::SKILL)->game_obj()));
  run(1);
  EXPECT_TRUE(shown(popup->get_overview()->get_skill_overview()));
  EXPECT_FALSE(shown(popup->get_overview()->get_stat_overview()));
  ASSERT_TRUE(tap(overview_slot(popup, 0)));
  ASSERT_EQ(deploy.deploy_slot(), 0);
  ASSERT_TRUE(tap(cell(page, hero_skill::HP_ADD_PASSIVE)));
  run(1);
  EXPECT_FALSE(deploy.is_deploy_slot_mode());
  EXPECT_EQ(sets.get_skill_hero_index(scene::GAME, 0, 0), hero_skill::NONE);
  EXPECT_EQ(brief->skill_hero_index(), hero_skill::HP_ADD_PASSIVE);
  EXPECT_TRUE(shown(brief));
}

TEST_F(HeroSkillTabTest, TheBriefShowsResetFromLevelTwoNoLevelupAtTheCapAndTheNeededHeroLevelInRed) {
  auto& owned = ns_skill_hero::skill_hero_info_mgr_my::instance();
  ASSERT_NE(owned.add_item(hero_skill::FIREBALL), nullptr);
  ns_hero::manage::hero_manage* popup = open_skill_tab();
  ASSERT_NE(popup, nullptr);
  ns_hero::manage::skill_brief* brief = popup->get_skill_brief();
  ASSERT_TRUE(ns_skill_hero::skill_hero_mgr::instance().dispatch_brief_show(hero_skill::FIREBALL));
  ASSERT_TRUE(shown(brief));
  EXPECT_FALSE(shown(brief->btn_reset()));
  // Level 2: a reset priced 500 star stones.
  ASSERT_TRUE(owned.add_lv(hero_skill::FIREBALL));
  run(2);
  EXPECT_TRUE(shown(brief->btn_reset()));
  // At the cap: no level-up.
  owned.get_item(hero_skill::FIREBALL)->set_lv(owned.get_item(hero_skill::FIREBALL)->skill_hero_data()->max_lv);
  ASSERT_TRUE(ns_skill_hero::skill_hero_mgr::instance().dispatch_refresh(hero_skill::FIREBALL, true));
  EXPECT_FALSE(shown(brief->btn_level_up()));
  // A refresh of another skill leaves the brief as it is.
  const std::string before = brief->txt_desc()->get_text();
  owned.get_item(hero_skill::FIREBALL)->set_lv(2);
  ns_skill_hero::skill_hero_mgr::instance().dispatch_refresh(hero_skill::SHOCK, true);
  EXPECT_EQ(brief->txt_desc()->get_text(), before);

  // A root skill needs hero level 1: no line. A tier-5 skill needs 200, above the hero: in red.
  EXPECT_EQ(ns_hero::manage::skill_brief::str_hero_lv(1), "");
  const std::string need = ns_hero::manage::skill_brief::str_hero_lv(200);
  EXPECT_NE(need.find("#FF0000"), std::string::npos) << need;
  EXPECT_NE(need.find("200"), std::string::npos);
  ASSERT_TRUE(ns_skill_hero::skill_hero_mgr::instance().dispatch_brief_show(hero_skill::DRAGONS_CLAW));
  EXPECT_NE(brief->txt_desc()->get_text().find(need), std::string::npos);
  // Another tab hides the brief; -1 only hides.
  ASSERT_TRUE(ns_skill_hero::skill_hero_mgr::instance().dispatch_brief_show(hero_skill::NONE));
  EXPECT_FALSE(shown(brief));
}

TEST_F(HeroSkillTabTest, ASkillDeployedFromTheTabIsUsedInBattleFromItsHudButton) {
  ns_user::user_info_mgr::instance().set_goods(goods::STAR_STONE, std::int64_t{10'000}, "test");
  ASSERT_NE(ns_skill_hero::skill_hero_info_mgr_my::instance().add_item(hero_skill::FIREBALL), nullptr);
  game_info_mgr::instance().set_is_skill_control_auto(false);
  ns_hero::manage::hero_manage* popup = open_skill_tab();
  ASSERT_NE(popup, nullptr);
  // The overview's empty slot 0 picked, then the skill tapped in the tab.
  ASSERT_TRUE(tap(overview_slot(popup, 0)));
  ASSERT_TRUE(tap(cell(skill_page(popup), hero_skill::FIREBALL)));
  run(2);
  ASSERT_EQ(ns_skill_equip::skill_equip_info_mgr_my::instance().get_skill_hero_index(scene::GAME, 0, 0),
            hero_skill::FIREBALL);
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
  finger::back_key();
  run(30);
  ASSERT_FALSE(popups().is_show(index::HERO_MANAGE));

  // The campaign remakes the hero with the new set; its HUD button shows the skill.
  auto hero = [] { return ns_unit::unit_mgr::instance().get_hero(ns_team::team_enum::team_type::MY_TEAM); };
  ASSERT_TRUE(battle_->run_until(
      [&hero] { return hero() && hero()->data() && hero()->data()->get_skill_data(0) != nullptr; }, 30 * 300));
  engine::game_object* strip = app_->find("skill_ingame_list");
  ASSERT_NE(strip, nullptr);
  auto* button = strip->get_component<ns_skill_equip::ingame_list::skill_ingame_list>()->get_item(0);
  ASSERT_TRUE(battle_->run_until(
      [&hero] {
        if (!hero()) return false;
        hero()->set_mp(hero()->max_mp());
        return hero()->is_skill_use_enable(0);
      },
      30 * 120));
  EXPECT_EQ(button->skill_hero_index(), hero_skill::FIREBALL);
  const int mp_before = hero()->mp();
  ASSERT_TRUE(finger::click(&button->game_obj()));
  ASSERT_TRUE(battle_->run_until([&hero] { return hero()->get_skill_remain_cooltime(0) > 0.0f; }, 30 * 5));
  EXPECT_LT(hero()->mp(), mp_before);
}

TEST_F(HeroSkillTabTest, HoldingTheLevelupPopupsButtonLevelsUntilTheStonesRunOutAndTheCapClosesIt) {
  auto& owned = ns_skill_hero::skill_hero_info_mgr_my::instance();
  ASSERT_NE(owned.add_item(hero_skill::FIREBALL), nullptr);
  owned.get_item(hero_skill::FIREBALL)->set_lv(2);
  const auto row = ns_skill_hero::skill_hero_mgr::instance().get_data(hero_skill::FIREBALL);
  // Prices from level 2: cost + lv * cost_add; enough for three levels, not four.
  std::int64_t three = 0;
  for (int lv = 2; lv < 5; ++lv) three += row->cost + std::int64_t{lv} * row->cost_add;
  ns_user::user_info_mgr::instance().set_goods(goods::STAR_STONE, three, "test");
  ns_hero::manage::hero_manage* popup = open_skill_tab();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(ns_skill_hero::skill_hero_mgr::instance().dispatch_brief_show(hero_skill::FIREBALL));
  ASSERT_TRUE(tap(popup->get_skill_brief()->btn_level_up()));
  run(12);
  auto* levelup = dynamic_cast<ns_skill_hero::levelup::skill_hero_levelup*>(popups().get_item(index::SKILL_HERO_LEVELUP));
  ASSERT_NE(levelup, nullptr);
  const std::string name = levelup->txt_name()->get_text();
  EXPECT_EQ(name.back(), '>');
  EXPECT_NE(name.find(" " + ns_unit::unit_mgr::instance().str_lv(2) + ">"), std::string::npos) << name;
  EXPECT_NE(levelup->txt_to()->get_text(), levelup->txt_from()->get_text());

  // Held: three levels, then the wallet's shortage refuses and the repeat stops.
  ASSERT_TRUE(finger::press(&levelup->btn_levelup()->game_obj()));
  run(60);
  finger::release();
  run(2);
  EXPECT_EQ(owned.get_item(hero_skill::FIREBALL)->lv(), 5);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE), 0);
  run(60);
  // The cap reached by a level-up closes the popup.
  popups().hide_all(false, false);  // the level-up and the wallet's shortage popups
  run(20);
  owned.get_item(hero_skill::FIREBALL)->set_lv(row->max_lv - 1);
  ns_user::user_info_mgr::instance().set_goods(goods::STAR_STONE, std::int64_t{1'000'000}, "test");
  ASSERT_TRUE(ns_skill_hero::skill_hero_mgr::instance().show_levelup_popup(hero_skill::FIREBALL));
  run(12);
  levelup = dynamic_cast<ns_skill_hero::levelup::skill_hero_levelup*>(popups().get_item(index::SKILL_HERO_LEVELUP));
  ASSERT_NE(levelup, nullptr);
  ASSERT_TRUE(finger::press(&levelup->btn_levelup()->game_obj()));
  finger::release();
  run(20);
  EXPECT_TRUE(owned.get_item(hero_skill::FIREBALL)->is_lv_max());
  EXPECT_FALSE(popups().is_show(index::SKILL_HERO_LEVELUP));
}

}  // namespace
