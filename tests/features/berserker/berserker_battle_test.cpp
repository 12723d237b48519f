// The campaign hero (the main stage as ./play runs it) fights with the team-wide ability of the
// berserker form equipped in the campaign's current set, and loses it when the set holds a form
// without one.
#include <gtest/gtest.h>

#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace {

using team = ns_team::team_enum::team_type;
using scene = ns_scene::scene_enum::index;
using form = ns_berserker::berserker_enum::index;
using ability = ns_ability::ability_enum::index;

class berserker_battle_test : public app_fixture {
 protected:
  void TearDown() override {
    app_.reset();
    battle_mgr::instance().reset_for_test();
    ns_unit::unit_pool::instance().dispose();
    app_fixture::TearDown();
  }
  static ns_unit::unit* my_hero() { return ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM); }
  static float attack_ratio(const ns_unit::unit* in_hero) {
    return in_hero->ability_data()->get_ratio(ability::ATK_PERCENT_ADD, false);
  }
  static double attack(const ns_unit::unit* in_hero) {
    return in_hero->stat()->get_infinity_stat(ns_unit::stat_enum::index::ATTACK)->value()->real_value().to_double();
  }
};

TEST_F(berserker_battle_test, the_equipped_forms_ability_raises_the_campaign_heros_attack) {
  if (!game_mgr::instance().did_load_json_data()) {
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }
  // SLIME of the shipped table: +5 % attack for the team at its first level.
  auto& forms = ns_berserker::berserker_info_mgr_my::instance();
  ASSERT_TRUE(forms.add_item(form::DEFAULT));
  ASSERT_TRUE(forms.add_item(form::SLIME));
  auto& equips = ns_berserker_equip::berserker_equip_mgr::instance();
  ASSERT_TRUE(equips.equip_set(scene::GAME, -1, form::SLIME, false, false));

  tw_battle::headless_battle battle(*app_);
  ASSERT_TRUE(battle.set_up(7));
  ASSERT_TRUE(battle.run_until([] { return my_hero() && my_hero()->data() && my_hero()->stat(); }, 30 * 60));
  const ns_unit::unit* with_form = my_hero();
  const float ratio_with = attack_ratio(with_form);
  const double attack_with = attack(with_form);

  // DEFAULT has no ability: the main stage remakes the hero without the bonus.
  ASSERT_TRUE(equips.equip_set(scene::GAME, -1, form::DEFAULT, false, false));
  ASSERT_TRUE(battle.run_until(
      [ratio_with] { return my_hero() && my_hero()->stat() && attack_ratio(my_hero()) < ratio_with - 1e-4f; },
      30 * 600));
  EXPECT_NEAR(ratio_with - attack_ratio(my_hero()), 0.05f, 1e-5f);
  EXPECT_GT(attack_with, attack(my_hero()));
}

}  // namespace
