// The hero in the campaign (the main stage scene) fights with the skills deployed in the campaign's current set, at
// their owned levels, and uses them by itself when skills are automatic.
#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/model/battle/unit/unit_data.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace {

using team = ns_team::team_enum::team_type;
using kind = ns_unit::unit_enum::unit_type;
using scene = ns_scene::scene_enum::index;
using hero_skill = ns_skill_hero::skill_hero_enum::index;

class skill_battle_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    ns_skill_obj::skill_obj_mgr::instance().event_make.add(this, &skill_battle_test::onSkillMake);
  }
  void TearDown() override {
    ns_skill_obj::skill_obj_mgr::instance().event_make.remove(this, &skill_battle_test::onSkillMake);
    app_.reset();
    battle_mgr::instance().reset_for_test();
    ns_unit::unit_pool::instance().dispose();
    app_fixture::TearDown();
  }
  // The skills my hero casts, as their objects are asked for.
  void onSkillMake(std::shared_ptr<ns_skill_obj::skill_obj_data> in_data) {
    const ns_unit::unit* from = in_data ? in_data->from() : nullptr;
    if (from && from->team() == team::MY_TEAM && from->unit_type() == kind::HERO) cast.push_back(in_data->skill_index());
  }
  static ns_unit::unit* my_hero() { return ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM); }

  std::vector<ns_skill::skill_enum::index> cast;
};

TEST_F(skill_battle_test, the_campaign_hero_uses_the_skills_of_the_campaigns_current_set) {
  // Owned and deployed before the campaign scene makes the party, as a player would have them.
  if (!game_mgr::instance().did_load_json_data()) {
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }
  ASSERT_EQ(ns_skill_hero::local_data::instance().item_count(), static_cast<int>(hero_skill::END));  // the root's table
  auto& owned = ns_skill_hero::skill_hero_info_mgr_my::instance();
  ASSERT_NE(owned.add_item(hero_skill::FIREBALL), nullptr);
  owned.get_item(hero_skill::FIREBALL)->set_lv(3);
  ASSERT_NE(owned.add_item(hero_skill::DRAGON_FIRE), nullptr);
  auto& deploy = ns_skill_equip::skill_equip_mgr::instance();
  ASSERT_TRUE(deploy.equip_set(scene::GAME, -1, 1, hero_skill::FIREBALL, false, false));
  // Deployed in a dungeon's set only: not in the campaign.
  ASSERT_TRUE(deploy.equip_set(scene::DUNGEON_DWARF, -1, 0, hero_skill::DRAGON_FIRE, false, false));
  game_info_mgr::instance().set_is_skill_control_auto(true);

  // The main stage makes the party in its own states.
  tw_battle::headless_battle battle(*app_);
  ASSERT_TRUE(battle.set_up(42));
  ASSERT_TRUE(battle.run_until([] { return my_hero() && my_hero()->data(); }, 30 * 60));
  ns_unit::unit* hero = my_hero();
  EXPECT_EQ(hero->data()->get_skill_data(0), nullptr);
  EXPECT_EQ(hero->data()->get_skill_data(2), nullptr);
  const auto slot = hero->data()->get_skill_data(1);
  ASSERT_NE(slot, nullptr);
  const auto row = ns_skill_hero::skill_hero_mgr::instance().get_data(hero_skill::FIREBALL);
  EXPECT_EQ(slot->index(), row->skill_index);
  EXPECT_EQ(slot->skill_hero_index(), hero_skill::FIREBALL);
  EXPECT_FLOAT_EQ(slot->ratio(), owned.get_item(hero_skill::FIREBALL)->ratio());
  EXPECT_GT(slot->ratio(), row->skill_stat_data->ratio());  // level 3 is stronger than level 1
  EXPECT_EQ(slot->mp(), row->mp);

  const int mp_before = hero->mp();
  battle.run_until([this] { return !cast.empty(); }, 30 * 120);
  ASSERT_EQ(cast, std::vector<ns_skill::skill_enum::index>{row->skill_index});
  EXPECT_LT(my_hero()->mp(), mp_before);  // paid for in mana
}

}  // namespace
