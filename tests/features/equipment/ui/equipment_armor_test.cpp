// The armour screens driven by taps as the player drives them: the armour tab of the equipment
// popup, a tile opening the overview of an armour owned or not, equip and unequip from the owned
// overview, the level-up held until the berserker stones run short or the cap is reached, and the
// take popup that a granted armour opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/features/equipment/ui/armor_take/equipment_armor_take.h"
#include "src/features/equipment/ui/manage/armor/part_armor.h"
#include "src/features/equipment/ui/manage/equipment_manage.h"
#include "src/features/equipment/ui/overview/equipment_armor_overview.h"
#include "src/features/equipment/ui/overview/equipment_armor_overview_have.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/features/login/state_enter_game.h"
#include "src/model/player/reward_mgr.h"
#include "tests/model/battle/campaign_battle_fixture.h"
#include "tests/model/battle/headless_battle.h"
#include "tests/features/equipment/equipment_fixture.h"

namespace {

using ns_equipment::armor_take::equipment_armor_take;
using ns_equipment::manage::equipment_manage;
using ns_equipment::manage::armor::part_armor;
using ns_equipment::overview::equipment_armor_overview;
using ns_equipment::overview::equipment_armor_overview_have;

// What the armour screens share in every test: the equipment popup on its armour tab and the
// armour overviews opened from its tiles.
template <class Base>
class armor_screens : public Base {
 protected:
  using index = typename Base::index;
  using type = ns_equipment::equipment_enum::type;
  using scene = ns_scene::scene_enum::index;

  equipment_manage* open_manage(type in_type = type::ARMOR, int in_set = 0) {
    EXPECT_TRUE(ns_equipment::equipment_mgr::instance().show_manage(ns_popup::popup_enum::layer::NONE, scene::GAME,
                                                                    in_set, in_type));
    this->frames(2);
    this->settle();
    return this->template held<equipment_manage>(index::EQUIPMENT_MANAGE);
  }
  static part_armor* armor_page(equipment_manage* in_popup) {
    return dynamic_cast<part_armor*>(in_popup->part()->get_part(type::ARMOR));
  }
  // The equipment indices of the armour tiles in list order.
  static std::vector<int> listed(equipment_manage* in_popup) {
    std::vector<int> out;
    auto* tiles = armor_page(in_popup)->get_list();
    for (int i = 0; i < tiles->data_count(); ++i) out.push_back(tiles->GetDataType(i)->equipment_index());
    return out;
  }
  static ns_equipment::manage::armor::item* tile(equipment_manage* in_popup, int in_index) {
    auto* tiles = armor_page(in_popup)->get_list();
    for (int i = 0; i < tiles->data_count(); ++i) {
      const auto d = tiles->GetDataType(i);
      if (d->equipment_index() == in_index) return tiles->get_item_using_data(d);
    }
    return nullptr;
  }
  // Taps the tile of an armour and lets the overview open.
  void tap_tile(equipment_manage* in_popup, int in_index) {
    auto* t = tile(in_popup, in_index);
    ASSERT_NE(t, nullptr) << in_index;
    ASSERT_TRUE(engine::ui::click(&t->btn()->game_obj()));
    this->frames(2);
    this->settle();
  }
  // Closes an open popup with its close button.
  void close(index in_index) {
    auto* p = ns_popup::popup_mgr::instance().get_item(in_index);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(engine::ui::click(util_mgr::instance().find_game_obj(&p->transform(), "window/btn_close")));
    this->settle();
    EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(in_index));
  }
  static bool visible(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static bool visible(const engine::game_object* in_obj) { return in_obj && in_obj->active_in_hierarchy(); }
  // The tile's worn mark and level text.
  static bool worn_mark(const ns_equipment::manage::armor::item* in_tile) {
    const auto* mark = in_tile ? in_tile->pic()->transform().find("obj_equip") : nullptr;
    return mark && mark->game_obj().active_in_hierarchy();
  }
  static std::string lv_text(const ns_equipment::manage::armor::item* in_tile) {
    const auto* lv = in_tile ? in_tile->pic()->transform().find("txt_lv") : nullptr;
    const auto* txt = lv ? lv->game_obj().get_component<engine::ui::text>() : nullptr;
    return txt && lv->game_obj().active_in_hierarchy() ? txt->get_text() : "";
  }
  static bool dark(const ns_unit::unit_ui* in_unit) {
    return in_unit && in_unit->color().r == 0.0f && in_unit->color().g == 0.0f && in_unit->color().b == 0.0f;
  }
  static std::string red(const std::string& in_s) { return "<color=#FF0000>" + in_s + "</color>"; }
};

// Over the small tables of the equipment fixture: armour 6 (levels up to 3 for 100 + 50 x level
// berserker stones, two have abilities), 7 (crowdfund, no cap, no cost), 8 (no armour row).
class EquipmentArmorTest : public armor_screens<equipment_fixture> {
 protected:
  void SetUp() override {
    armor_screens::SetUp();
    // The hero whose figure wears the armours.
    ns_unit::hero::json_data record;
    record.i = 0;
    record.f = "sample_hero";
    ns_unit::hero::hero_data hero;
    hero.set_base_info(&record);
    add_row(ns_unit::hero::local_data::instance(), 0, hero);
  }
  // The player owns the armour at that level; the take popup its adding opens is closed unused.
  std::shared_ptr<ns_equipment::equipment_info> own(int in_index, int in_lv = 1) {
    auto item = owned(in_index, 0, in_lv);
    frames(2);
    settle();
    if (popups().is_show(index::EQUIPMENT_ARMOR_TAKE)) close(index::EQUIPMENT_ARMOR_TAKE);
    return item;
  }
};

TEST_F(EquipmentArmorTest, TheArmourTabListsTheArmoursAndATileOpensTheOverviewThatFits) {
  equipment_manage* popup = open_manage(type::WEAPON);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(engine::ui::click(&popup->part()->get_tab(type::ARMOR)->game_obj()));
  frames(2);
  // The crowdfund armour stays hidden until owned; a row without an armour row is no armour.
  EXPECT_EQ(listed(popup), std::vector<int>{6});
  auto* t = tile(popup, 6);
  ASSERT_NE(t, nullptr);
  // Not owned: the tile's figure is dimmed.
  EXPECT_TRUE(dark(t->pic()->unit()));

  // Not owned: the plain overview, in normal colours (no chapter rewards it), without help.
  tap_tile(popup, 6);
  auto* plain = held<equipment_armor_overview>(index::EQUIPMENT_ARMOR_OVERVIEW);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE));
  EXPECT_EQ(text_of(plain->txt_name()), mgr().str_name(6));
  EXPECT_FALSE(visible(plain->txt_help()));
  EXPECT_FALSE(visible(plain->btn_take()));
  ASSERT_NE(plain->unit(), nullptr);
  EXPECT_EQ(plain->unit()->armor_index(), 6);
  EXPECT_FALSE(dark(plain->unit()));
  // Both have abilities, one a line.
  const std::string lines = text_of(plain->txt_ability_have());
  EXPECT_NE(lines.find('\n'), std::string::npos) << lines;
  EXPECT_NE(lines, text("ARMOR_ABILITY_NONE"));
  close(index::EQUIPMENT_ARMOR_OVERVIEW);

  // Owned while the page shows: the tile redraws with the level; a tap opens the owned overview.
  own(6, 2);
  EXPECT_EQ(lv_text(tile(popup, 6)), mgr().str_reinforcement_lv(2));
  tap_tile(popup, 6);
  ASSERT_NE(held<equipment_armor_overview_have>(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE), nullptr);
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_ARMOR_OVERVIEW));
  close(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE);

  // A crowdfund armour owned while the page shows is listed only once the page is rebuilt: after a
  // change that reaches it while another tab shows.
  own(7);
  EXPECT_EQ(listed(popup), std::vector<int>{6});
  ASSERT_TRUE(engine::ui::click(&popup->part()->get_tab(type::WEAPON)->game_obj()));
  frames(2);
  mgr().dispatch_refresh(-1, true);
  ASSERT_TRUE(engine::ui::click(&popup->part()->get_tab(type::ARMOR)->game_obj()));
  frames(2);
  EXPECT_EQ(listed(popup), (std::vector<int>{6, 7}));
}

TEST_F(EquipmentArmorTest, TheOwnedOverviewEquipsAndUnequipsInItsSceneAndSet) {
  own(6);
  equipment_manage* popup = open_manage();
  ASSERT_NE(popup, nullptr);
  tap_tile(popup, 6);
  auto* have = held<equipment_armor_overview_have>(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  EXPECT_EQ(have->scene(), scene::GAME);
  EXPECT_EQ(have->set_index(), 0);
  ASSERT_TRUE(visible(have->btn_equip()));
  EXPECT_FALSE(visible(have->btn_unequip()));
  ns_unit::unit_ui* figure = have->unit();
  ASSERT_NE(figure, nullptr);

  ASSERT_TRUE(engine::ui::click(&have->btn_equip()->game_obj()));
  frames(3);
  EXPECT_EQ(my_sets().get_equipment_index(scene::GAME, 0, type::ARMOR), 6);
  // The buttons swap on the set's refresh; the figure, still in the same armour, is kept; the
  // tile under the popup shows the worn mark.
  EXPECT_FALSE(visible(have->btn_equip()));
  ASSERT_TRUE(visible(have->btn_unequip()));
  EXPECT_EQ(have->unit(), figure);
  EXPECT_TRUE(worn_mark(tile(popup, 6)));

  ASSERT_TRUE(engine::ui::click(&have->btn_unequip()->game_obj()));
  frames(3);
  EXPECT_EQ(my_sets().get_equipment_index(scene::GAME, 0, type::ARMOR), -1);
  EXPECT_TRUE(visible(have->btn_equip()));
  EXPECT_FALSE(worn_mark(tile(popup, 6)));
  const engine::ref<ns_unit::unit_ui> kept(figure);
  close(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE);
  // Destroyed with its popup.
  EXPECT_FALSE(kept);
}

TEST_F(EquipmentArmorTest, OpenedWithoutASceneTheEquipButtonChangesNothing) {
  own(6);
  ASSERT_TRUE(mgr().show_overview(6, scene::NONE, -1));
  frames(2);
  settle();
  auto* have = held<equipment_armor_overview_have>(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  ASSERT_TRUE(visible(have->btn_equip()));
  ASSERT_TRUE(engine::ui::click(&have->btn_equip()->game_obj()));
  frames(3);
  toast();
  for (scene s : {scene::GAME, scene::DUNGEON_DWARF, scene::PVP_BASIC}) {
    EXPECT_EQ(my_sets().get_equipment_index(s, -1, type::ARMOR), -1);
  }
  EXPECT_TRUE(visible(have->btn_equip()));
}

TEST_F(EquipmentArmorTest, HoldingLevelUpPaysBerserkerStonesUntilShortAndStopsAtTheCap) {
  own(6);
  // Level 1 to 2 costs 150, 2 to 3 costs 200: stones for one level and most of the next.
  give(goods::BERSERKER_STONE, 349);
  ASSERT_TRUE(mgr().show_overview(6, scene::GAME, 0));
  frames(2);
  settle();
  auto* have = held<equipment_armor_overview_have>(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  EXPECT_EQ(text_of(have->txt_name()), mgr().str_name(6) + " " + mgr().str_reinforcement_lv(1));
  EXPECT_EQ(text_of(have->txt_help()), ns_unit::unit_mgr::instance().str_lv_max(3));
  ASSERT_TRUE(visible(have->btn_levelup()));
  EXPECT_EQ(text_of(have->btn_levelup()->txt_cost()), "349/150");
  ns_unit::unit_ui* figure = have->unit();

  ASSERT_TRUE(engine::ui::press(&have->btn_levelup()->game_obj()));
  frames(60);
  // One level bought; the second is refused for want of stones, which ends the hold while the
  // finger is still down, and nothing of the 199 left is taken.
  EXPECT_EQ(mine().get_info(6)->lv(), 2);
  EXPECT_EQ(held_goods(goods::BERSERKER_STONE), "199");
  EXPECT_FALSE(game_info_mgr::instance().is_touch_continuity_ing());
  engine::ui::release();
  settle();
  EXPECT_EQ(text_of(have->txt_name()), mgr().str_name(6) + " " + mgr().str_reinforcement_lv(2));
  EXPECT_EQ(text_of(have->btn_levelup()->txt_cost()), red("199") + "/200");
  EXPECT_EQ(have->unit(), figure);
  // The wallet said why, in its shortage popup.
  ASSERT_TRUE(popups().is_show(index::COMMON_POPUP));
  popups().hide(index::COMMON_POPUP, false);
  settle();

  // Enough for the last level: one press buys it and the cap hides the button.
  give(goods::BERSERKER_STONE, 200);
  ASSERT_TRUE(engine::ui::press(&have->btn_levelup()->game_obj()));
  frames(1);
  engine::ui::release();
  frames(2);
  EXPECT_EQ(mine().get_info(6)->lv(), 3);
  EXPECT_EQ(held_goods(goods::BERSERKER_STONE), "0");
  EXPECT_FALSE(visible(have->btn_levelup()));
}

TEST_F(EquipmentArmorTest, ACrowdfundArmourShowsItsThanksAndNoLevelUp) {
  own(7);
  ASSERT_TRUE(mgr().show_overview(7, scene::GAME, 0));
  frames(2);
  settle();
  auto* have = held<equipment_armor_overview_have>(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  EXPECT_EQ(text_of(have->txt_ability_have()), text("ARMOR_ABILITY_CROWDFUND"));
  // No cost and a cap of 0: neither the button nor the cap's help.
  EXPECT_FALSE(visible(have->btn_levelup()));
  EXPECT_FALSE(visible(have->txt_help()));
}

TEST_F(EquipmentArmorTest, AnOpeningThatDoesNotFitIsRefusedUnshown) {
  own(6);
  owned(0);
  struct opening {
    const char* what;
    index popup;
    obj_list params;
  };
  const util_mgr& u = util_mgr::instance();
  const std::vector<opening> cases = {
      {"overview, two parameters", index::EQUIPMENT_ARMOR_OVERVIEW, u.make_obj_list(6, scene::GAME)},
      {"overview, no row", index::EQUIPMENT_ARMOR_OVERVIEW, u.make_obj_list(99, scene::GAME, 0)},
      {"overview, no armour row", index::EQUIPMENT_ARMOR_OVERVIEW, u.make_obj_list(8, scene::GAME, 0)},
      {"overview, a weapon", index::EQUIPMENT_ARMOR_OVERVIEW, u.make_obj_list(0, scene::GAME, 0)},
      {"owned overview, two parameters", index::EQUIPMENT_ARMOR_OVERVIEW_HAVE, u.make_obj_list(6, scene::GAME)},
      {"owned overview, not owned", index::EQUIPMENT_ARMOR_OVERVIEW_HAVE, u.make_obj_list(7, scene::GAME, 0)},
      {"owned overview, a weapon", index::EQUIPMENT_ARMOR_OVERVIEW_HAVE, u.make_obj_list(0, scene::GAME, 0)},
      {"take, no parameter", index::EQUIPMENT_ARMOR_TAKE, std::make_shared<std::vector<std::any>>()},
      {"take, not owned", index::EQUIPMENT_ARMOR_TAKE, u.make_obj_list(7)},
      {"take, a weapon", index::EQUIPMENT_ARMOR_TAKE, u.make_obj_list(0)},
  };
  for (const opening& c : cases) {
    ASSERT_TRUE(popups().show(c.popup, c.params)) << c.what;
    frames(3);
    settle();
    EXPECT_FALSE(popups().is_show(c.popup)) << c.what;
  }
  // The opener picks by ownership and refuses what is no armour.
  EXPECT_FALSE(mgr().show_overview(0, scene::GAME, 0));
  ASSERT_TRUE(mgr().show_overview(7, scene::GAME, 0));
  frames(2);
  settle();
  EXPECT_TRUE(popups().is_show(index::EQUIPMENT_ARMOR_OVERVIEW));
}

TEST_F(EquipmentArmorTest, AGrantedArmourOpensTheTakePopupWhichWearsItInTheCampaign) {
  auto& rewards = ns_reward::reward_mgr::instance();
  ASSERT_NE(rewards.take(ns_reward::reward_enum::type::EQUIPMENT, 6, 1, nullptr, {}, false, true), nullptr);
  frames(2);
  settle();
  auto* take = held<equipment_armor_take>(index::EQUIPMENT_ARMOR_TAKE);
  ASSERT_NE(take, nullptr);
  EXPECT_EQ(text_of(take->txt_title()), mgr().str_name(6));
  EXPECT_EQ(text_of(take->txt_desc()), lang_mgr::fill_placeholder(text("GACHA_BOX_TAKE_DESC"), 0, mgr().str_name(6)));
  ASSERT_NE(take->unit(), nullptr);
  EXPECT_EQ(take->unit()->armor_index(), 6);
  EXPECT_FALSE(dark(take->unit()));

  // Worn in the campaign's current set, whichever scene is being played.
  auto* equip = util_mgr::instance().find_game_obj(&take->transform(), "window/btn_equip");
  ASSERT_TRUE(engine::ui::click(equip));
  settle();
  toast();
  EXPECT_EQ(my_sets().get_equipment_index(scene::GAME, -1, type::ARMOR), 6);
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_ARMOR_TAKE));

  // Closed any other way, the armour stays in the bag.
  ASSERT_NE(rewards.take(ns_reward::reward_enum::type::EQUIPMENT, 7, 1, nullptr, {}, false, true), nullptr);
  frames(2);
  settle();
  ASSERT_TRUE(popups().is_show(index::EQUIPMENT_ARMOR_TAKE));
  close(index::EQUIPMENT_ARMOR_TAKE);
  EXPECT_EQ(my_sets().get_equipment_index(scene::GAME, -1, type::ARMOR), 6);
  EXPECT_TRUE(mine().is_exist_equipment(7));

  // An armour joining an opponent's store offers nothing to the player.
  ASSERT_NE(ns_equipment::equipment_info_mgr_enemy::instance().add_item(6, false), nullptr);
  frames(2);
  settle();
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_ARMOR_TAKE));
}

// Over the shipped tables, as the game loads them: the chapter armours, the crowdfund armours and
// an armour without bonuses.
class EquipmentArmorShippedTest : public armor_screens<view_fixture> {
 protected:
  void SetUp() override {
    armor_screens::SetUp();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }
  static ns_equipment::equipment_mgr& mgr() { return ns_equipment::equipment_mgr::instance(); }
  template <class Popup>
  Popup* overview(int in_index, index in_popup) {
    EXPECT_TRUE(mgr().show_overview(in_index, scene::GAME, 0));
    frames(2);
    settle();
    return held<Popup>(in_popup);
  }
};

TEST_F(EquipmentArmorShippedTest, TheGridFollowsTheChaptersAndAChaptersArmourIsASecretUntilOwned) {
  equipment_manage* popup = open_manage();
  ASSERT_NE(popup, nullptr);
  // Chapters 1 to 11, then the rest in table order without the two crowdfund armours.
  EXPECT_EQ(listed(popup), (std::vector<int>{62, 69, 63, 61, 65, 60, 64, 68, 70, 67, 66, 71,
                                             72, 73, 74, 75, 78, 79, 80, 81, 82, 83, 84, 85}));
  popup->hide(false);
  settle();

  auto* secret = overview<equipment_armor_overview>(63, index::EQUIPMENT_ARMOR_OVERVIEW);
  ASSERT_NE(secret, nullptr);
  EXPECT_TRUE(dark(secret->unit()));
  EXPECT_EQ(text_of(secret->txt_help()), "Reward of chapter 3");
  EXPECT_TRUE(visible(secret->txt_help()));
  close(index::EQUIPMENT_ARMOR_OVERVIEW);

  // Chapter 9's armour has no bonus; a crowdfund armour shows its thanks instead.
  auto* none = overview<equipment_armor_overview>(70, index::EQUIPMENT_ARMOR_OVERVIEW);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(text_of(none->txt_ability_have()), lang_mgr::instance().get_text("ARMOR_ABILITY_NONE"));
  close(index::EQUIPMENT_ARMOR_OVERVIEW);
  auto* thanks = overview<equipment_armor_overview>(76, index::EQUIPMENT_ARMOR_OVERVIEW);
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(text_of(thanks->txt_ability_have()), lang_mgr::instance().get_text("ARMOR_ABILITY_CROWDFUND"));
  EXPECT_FALSE(dark(thanks->unit()));
  EXPECT_FALSE(visible(thanks->txt_help()));
  close(index::EQUIPMENT_ARMOR_OVERVIEW);

  // Owned, the crowdfund armour joins the grid at its table place.
  ns_equipment::equipment_info_mgr_my::instance().add_item(76, false);
  frames(2);
  settle();
  ASSERT_TRUE(popups().is_show(index::EQUIPMENT_ARMOR_TAKE));
  close(index::EQUIPMENT_ARMOR_TAKE);
  popup = open_manage();
  ASSERT_NE(popup, nullptr);
  const std::vector<int> now = listed(popup);
  ASSERT_EQ(now.size(), 25u);
  EXPECT_EQ(now[16], 76);
}

TEST_F(EquipmentArmorShippedTest, TheStarterArmourIsWornWithoutOfferingItsTakePopup) {
  ASSERT_TRUE(ns_scene_login::state_enter_game::check_add_armor());
  frames(2);
  settle();
  EXPECT_EQ(
      ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equipment_index(scene::GAME, -1, type::ARMOR),
      ns_equipment::equipment_enum::INDEX_ARMOR_BEAR);
  EXPECT_FALSE(popups().is_show(index::EQUIPMENT_ARMOR_TAKE));
}

// The campaign running as ./play runs it: an armour granted, chosen from the equipment popup and
// equipped there is what the hero wears once the campaign makes the party again.
class EquipmentArmorBattleTest : public tw_battle::campaign_battle_fixture {
 protected:
  using index = ns_popup::popup_enum::index;
  using scene = ns_scene::scene_enum::index;
  static int worn_in_battle() {
    const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(ns_team::team_enum::team_type::MY_TEAM);
    return hero ? hero->armor_index() : -1;
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // Steps the campaign until the popup shows and has faded in (false after two seconds).
  static bool until_shown(tw_battle::headless_battle& io_battle, index in_popup) {
    if (!io_battle.run_until([in_popup] { return popups().is_show(in_popup); }, 60)) return false;
    io_battle.run_until([] { return false; }, 12);
    return true;
  }
};

TEST_F(EquipmentArmorBattleTest, AnArmourEquippedFromItsOverviewIsWhatTheHeroWearsInTheCampaign) {
  tw_battle::headless_battle battle(*app_);
  ASSERT_TRUE(battle.set_up(7));
  constexpr int starter = ns_equipment::equipment_enum::INDEX_ARMOR_BEAR;
  ASSERT_TRUE(battle.run_until([] { return worn_in_battle() >= 0; }, 30 * 10));
  EXPECT_EQ(worn_in_battle(), starter);

  // Granted as a stage drop grants it; its take popup is closed unused.
  constexpr int feather = 61;
  ASSERT_NE(ns_reward::reward_mgr::instance().take(ns_reward::reward_enum::type::EQUIPMENT, feather, 1, nullptr, {},
                                                   false, true),
            nullptr);
  ASSERT_TRUE(until_shown(battle, index::EQUIPMENT_ARMOR_TAKE));
  auto* take = popups().get_item(index::EQUIPMENT_ARMOR_TAKE);
  ASSERT_TRUE(engine::ui::click(util_mgr::instance().find_game_obj(&take->transform(), "window/btn_close")));
  ASSERT_TRUE(battle.run_until([] { return !popups().is_show(index::EQUIPMENT_ARMOR_TAKE); }, 60));

  // The equipment popup's armour tab, the feather armour's tile, its owned overview, equip.
  ASSERT_TRUE(ns_equipment::equipment_mgr::instance().show_manage(ns_popup::popup_enum::layer::NONE, scene::GAME, 0,
                                                                  ns_equipment::equipment_enum::type::ARMOR));
  ASSERT_TRUE(until_shown(battle, index::EQUIPMENT_MANAGE));
  auto* manage = dynamic_cast<equipment_manage*>(popups().get_item(index::EQUIPMENT_MANAGE));
  ASSERT_NE(manage, nullptr);
  auto* tiles =
      dynamic_cast<part_armor*>(manage->part()->get_part(ns_equipment::equipment_enum::type::ARMOR))->get_list();
  ns_equipment::manage::armor::item* tile = nullptr;
  for (int i = 0; i < tiles->data_count(); ++i) {
    if (tiles->GetDataType(i)->equipment_index() == feather) tile = tiles->get_item_using_data(tiles->GetDataType(i));
  }
  ASSERT_NE(tile, nullptr);
  ASSERT_TRUE(engine::ui::click(&tile->btn()->game_obj()));
  ASSERT_TRUE(until_shown(battle, index::EQUIPMENT_ARMOR_OVERVIEW_HAVE));
  auto* have = dynamic_cast<equipment_armor_overview_have*>(popups().get_item(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE));
  ASSERT_NE(have, nullptr);
  ASSERT_TRUE(engine::ui::click(&have->btn_equip()->game_obj()));
  battle.run_until([] { return false; }, 3);
  EXPECT_EQ(ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equipment_index(
                scene::GAME, 0, ns_equipment::equipment_enum::type::ARMOR),
            feather);
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
  popups().hide_all(true, false);

  // The campaign makes the party again at its next team making, the hero in the new armour.
  // The hero on the field keeps the old armour until then.
  EXPECT_EQ(worn_in_battle(), starter);
  ASSERT_TRUE(battle.run_until([] { return worn_in_battle() == feather; }, 30 * 600));
}

}  // namespace
