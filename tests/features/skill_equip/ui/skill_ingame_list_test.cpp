// The main stage HUD's hero skill buttons as ./play builds them: a deployed, owned skill fills its
// button, a tap uses it (the hero pays its mana and the cool-down shows on the button), switching
// to automatic use casts at once, and a slot whose skill is no longer owned shows an empty button that opens the
// hero manage popup on its skill tab.
#include "src/features/skill_equip/ui/ingame_list/skill_ingame_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/ui/finger.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/hero/ui/hero_manage.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/model/battle/headless_battle.h"

namespace {

namespace finger = engine::ui;
namespace ingame = ns_skill_equip::ingame_list;
using hb = tw_battle::headless_battle;
using hero_skill = ns_skill_hero::skill_hero_enum::index;
using team = ns_team::team_enum::team_type;
using scene = ns_scene::scene_enum::index;

class SkillIngameListTest : public tw_battle::game_scene_fixture {
 protected:
  // The campaign with FIREBALL owned and deployed in slot 0 of its current set, skills manual.
  void start_with_fireball() {
    if (!game_mgr::instance().did_load_json_data()) {
      ASSERT_TRUE(game_mgr::instance().load_json_data());
    }
    ASSERT_NE(ns_skill_hero::skill_hero_info_mgr_my::instance().add_item(hero_skill::FIREBALL), nullptr);
    ASSERT_TRUE(ns_skill_equip::skill_equip_mgr::instance().equip_set(scene::GAME, -1, 0, hero_skill::FIREBALL, false,
                                                                      false));
    game_info_mgr::instance().set_is_skill_control_auto(false);
    battle_ = std::make_unique<hb>(*app_);
    ASSERT_TRUE(battle_->set_up(7));
    ASSERT_TRUE(battle_->run_until([] { return hero() && hero()->data(); }, 30 * 60));
  }
  static ns_unit::unit* hero() { return ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM); }
  ingame::skill_ingame_list* hud_list() const {
    engine::game_object* obj = app_->find("skill_ingame_list");
    return obj ? obj->get_component<ingame::skill_ingame_list>() : nullptr;
  }
};

TEST_F(SkillIngameListTest, ATapOnTheButtonUsesTheDeployedSkillAndItsCooldownShows) {
  start_with_fireball();
  ingame::skill_ingame_list* list = hud_list();
  ASSERT_NE(list, nullptr);
  ingame::skill_ingame_item* button = list->get_item(0);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->skill_hero_index(), hero_skill::FIREBALL);
  EXPECT_EQ(list->get_item(1)->skill_hero_index(), hero_skill::NONE);
  EXPECT_EQ(list->get_item(3), nullptr);

  // Mana kept full until the first cool-down is over and the hero stands to fight (a moving hero
  // refuses), then a tap.
  ASSERT_TRUE(battle_->run_until(
      [] {
        if (!hero()) return false;
        hero()->set_mp(hero()->max_mp());
        return hero()->is_skill_use_enable(0);
      },
      30 * 60));
  EXPECT_NE(list->mp_gauge()->txt()->get_text().find('/'), std::string::npos);
  const int mp_before = hero()->mp();
  ASSERT_TRUE(finger::click(&button->game_obj()));
  ASSERT_TRUE(battle_->run_until([] { return hero()->get_skill_remain_cooltime(0) > 0.0f; }, 30 * 5));
  EXPECT_LT(hero()->mp(), mp_before);
  run(1);
  EXPECT_TRUE(button->cooltime()->is_shown());
  EXPECT_GT(button->cooltime()->max_time(), 0.0f);
  EXPECT_FALSE(button->cooltime()->txt_time()->get_text().empty());
}

TEST_F(SkillIngameListTest, AutomaticUseCastsAtOnceAndASkillNoLongerOwnedEmptiesItsButton) {
  start_with_fireball();
  ingame::skill_ingame_list* list = hud_list();
  ASSERT_NE(list, nullptr);
  ingame::skill_ingame_item* button = list->get_item(0);
  ASSERT_EQ(button->skill_hero_index(), hero_skill::FIREBALL);

  // Switching to automatic use makes the hero try its ready skills at once.
  ASSERT_TRUE(battle_->run_until(
      [] { return hero() && hero()->target_id() >= 0 && hero()->get_skill_remain_cooltime(0) <= 0.0f; }, 30 * 60));
  hero()->set_mp(hero()->max_mp());
  const int mp_before = hero()->mp();
  game_info_mgr::instance().set_is_skill_control_auto(true);
  ASSERT_TRUE(battle_->run_until([] { return hero()->get_skill_remain_cooltime(0) > 0.0f; }, 30 * 5));
  EXPECT_LT(hero()->mp(), mp_before);
  game_info_mgr::instance().set_is_skill_control_auto(false);

  // The skill leaves the owned store but stays in the slot: the button empties on its next refresh.
  ns_skill_hero::skill_hero_info_mgr_my::instance().reset_items();
  ASSERT_TRUE(list->refresh_items());
  EXPECT_EQ(button->skill_hero_index(), hero_skill::NONE);
  EXPECT_FALSE(button->img_pic()->game_obj().active_self());
  // An empty button in the main stage opens the hero manage popup on the skill tab.
  ASSERT_TRUE(finger::click(&button->game_obj()));
  run(12);
  auto* popup = dynamic_cast<ns_hero::manage::hero_manage*>(
      ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::HERO_MANAGE));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->part()->current_type(), ns_hero::manage::hero_manage::type::SKILL);
  EXPECT_EQ(popup->set_index(), -1);
}

TEST_F(SkillIngameListTest, TheCooldownOverlayRoundsUpAndHidesAtZero) {
  start_with_fireball();
  ingame::skill_cooltime* overlay = hud_list()->get_item(0)->cooltime();
  struct cooldown_case {
    float max_time;
    float seconds;
    bool shown;
    const char* text;
    float fill;
  };
  for (const cooldown_case& c : {cooldown_case{10.0f, 2.1f, true, "3", 0.21f}, cooldown_case{10.0f, 0.0f, false, "", -1.0f},
                                 cooldown_case{0.0f, 4.0f, true, "4", -1.0f}}) {
    overlay->img_gauge()->set_fill_amount(0.5f);
    overlay->set_max_time(c.max_time);
    overlay->set_info(c.seconds);
    EXPECT_EQ(overlay->is_shown(), c.shown) << c.seconds;
    if (c.shown) {
      EXPECT_EQ(overlay->txt_time()->get_text(), c.text);
    }
    EXPECT_FLOAT_EQ(overlay->img_gauge()->fill_amount(), c.fill < 0.0f ? 0.5f : c.fill) << c.seconds;
  }
}

}  // namespace
