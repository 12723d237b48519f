// Attack objects: every kind's maker gives a normal attack, the projectile kinds picked per
// position, and the summoner's attack that makes random normal monsters while fewer than its
// limit of its summons live.
#include <gtest/gtest.h>

#include <memory>

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/attack/unit_attack_make_monster_normal_random.h"
#include "src/model/battle/rules/attack/unit_attack_normal.h"
#include "src/model/battle/rules/attack/util_attack_make.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using make_type = ns_unit::unit_enum::make_type;
using bullet = ns_bullet::bullet_enum::index;
using midx = ns_unit::monster::monster_enum::index;

class unit_attack_test : public unit_fixture {
 protected:
  // A monster of the enemy side that a unit of that id made with that make type.
  test_unit* made_by(int in_maker, int in_id, int in_index, make_type in_make_type) {
    test_unit* u = make_unit_object("unit_" + std::to_string(in_id), kind::MONSTER, PLAIN_RIG);
    auto make = std::make_shared<ns_unit::unit_make_data>(kind::MONSTER, in_id, in_index, 1, 0, team::ENEMY_TEAM,
                                                          in_make_type, in_maker, 0.0f);
    EXPECT_TRUE(u->init(make, false));
    battle_mgr::instance().dispatch_unit_add(u);
    EXPECT_TRUE(u->reset(true, in_make_type));
    return u;
  }
};

TEST_F(unit_attack_test, every_kind_attacks_with_a_normal_attack_without_delay) {
  enter_battle();
  const ns_unit::util_attack_make maker;
  for (kind k : {kind::HERO, kind::SOLDIER, kind::MONSTER}) {
    test_unit* u = make_ready(k == kind::MONSTER ? team::ENEMY_TEAM : team::MY_TEAM,
                              k == kind::HERO ? 1 : (k == kind::SOLDIER ? 3001 : 7001), k);
    const auto attack = maker.make_unit_attack(u);
    const auto* normal = dynamic_cast<const ns_unit::unit_attack_normal*>(attack.get());
    ASSERT_NE(normal, nullptr) << static_cast<int>(k);
    EXPECT_EQ(normal->owner(), u);
    EXPECT_FLOAT_EQ(normal->attack_interval(), 0.0f);
    // The unit's own attack object came from the same maker.
    EXPECT_NE(dynamic_cast<ns_unit::unit_attack_normal*>(u->unit_attack()), nullptr);
  }
  EXPECT_EQ(maker.make_unit_attack(nullptr), nullptr);
  test_unit* u = make_ready(team::MY_TEAM, 3002);
  const std::shared_ptr<ns_unit::unit_attack_abstract> per_kind[] = {
      maker.make_unit_attack_hero(ns_unit::hero::hero_enum::index::DEVO, u),
      maker.make_unit_attack_soldier(ns_unit::soldier::soldier_enum::index::LENA, u),
      maker.make_unit_attack_monster(midx::SKELETON, u),
      maker.make_unit_attack_game_obj(ns_unit::game_obj::game_obj_enum::index::NONE, u),
      maker.make_unit_attack_common(u),
  };
  for (const auto& attack : per_kind) {
    const auto* normal = dynamic_cast<const ns_unit::unit_attack_normal*>(attack.get());
    ASSERT_NE(normal, nullptr);
    EXPECT_FLOAT_EQ(normal->attack_interval(), 0.0f);
  }
}

// Past the end of the kinds, a multi-shot attack reuses the first kind while one projectile per
// target stays on the last.
TEST_F(unit_attack_test, projectile_kinds_by_position) {
  using ns_unit::unit_attack_normal;
  const unit_attack_normal::bullet_list kinds{ns_unit::unit_bullet_info(bullet(0)), ns_unit::unit_bullet_info(bullet(3))};
  const unit_attack_normal::bullet_list none;
  struct row {
    int pos;
    int last, first;  // bullet index, -2 for no entry
  };
  for (const row& r : {row{0, 0, 0}, row{1, 3, 3}, row{2, 3, 0}, row{7, 3, 0}, row{-1, -2, -2}}) {
    const auto* last = unit_attack_normal::get_bullet_info(r.pos, &kinds);
    const auto* first = unit_attack_normal::get_bullet_info_exist(r.pos, &kinds);
    EXPECT_EQ(last ? static_cast<int>(last->bullet_index()) : -2, r.last) << r.pos;
    EXPECT_EQ(first ? static_cast<int>(first->bullet_index()) : -2, r.first) << r.pos;
  }
  EXPECT_EQ(unit_attack_normal::get_bullet_info(0, &none), nullptr);
  EXPECT_EQ(unit_attack_normal::get_bullet_info_exist(0, &none), nullptr);
  EXPECT_EQ(unit_attack_normal::get_bullet_info(0, nullptr), nullptr);
}

TEST_F(unit_attack_test, a_summoners_attack_counts_its_living_summons_against_its_limit) {
  ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
  enter_battle();
  test_unit* owner = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 4.0f);
  ns_unit::unit_attack_make_monster_normal_random attack(owner);
  attack.init();
  EXPECT_EQ(attack.max_count(), 2);
  EXPECT_EQ(attack.max_count_one_time(), 1);
  EXPECT_EQ(attack.monster_list(), battle_mgr::instance().enemy_team()->monster_list());
  // Behind an enemy: past its right edge.
  EXPECT_FLOAT_EQ(attack.new_pos_x(), owner->right() + 0.2f);
  // Every draw is one of the table's normal monsters.
  for (int i = 0; i < 20; ++i) {
    const midx drawn = attack.monster_index();
    ASSERT_NE(drawn, midx::NONE);
    EXPECT_TRUE(ns_unit::monster::monster_mgr::instance().is_normal(drawn)) << static_cast<int>(drawn);
  }

  // Summons of any kind count; another maker's, the owner's other makes and the dead do not.
  EXPECT_EQ(attack.current_count(), 0);
  EXPECT_TRUE(attack.attack_ready(nullptr, true));
  made_by(7001, 7002, 2, make_type::SUMMON_USING_ATTACK);
  made_by(7099, 7003, 2, make_type::SUMMON_USING_ATTACK);
  made_by(7001, 7004, 7, make_type::SUMMON_USING_SKILL);
  test_unit* fallen = made_by(7001, 7005, 7, make_type::SUMMON_USING_ATTACK);
  ASSERT_TRUE(fallen->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_EQ(attack.current_count(), 1);
  EXPECT_FALSE(attack.has_enough_count());
  EXPECT_TRUE(attack.attack_ready(nullptr, true));
  made_by(7001, 7006, 7, make_type::SUMMON_USING_ATTACK);
  EXPECT_EQ(attack.current_count(), 2);
  EXPECT_TRUE(attack.has_enough_count());
  EXPECT_FALSE(attack.attack_ready(nullptr, true));
  // It takes no targets and fires no skill.
  EXPECT_FALSE(attack.attack_target_add(fallen, true));
  EXPECT_FALSE(attack.attack_using_skill(ns_skill::skill_enum::index::FIREBALL_TYPE1, {fallen}, nullptr));
  EXPECT_TRUE(attack.attack_start(true, ns_skill::skill_enum::index::NONE, nullptr, false));

  // A fallen owner summons nothing; outside a battle there is no list to summon into.
  ASSERT_TRUE(owner->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_FALSE(attack.attack_ready(nullptr, true));
  battle_mgr::instance().dispose_team();
  EXPECT_EQ(attack.monster_list(), nullptr);
  EXPECT_EQ(attack.current_count(), 0);
  EXPECT_FALSE(attack.attack_start(true, ns_skill::skill_enum::index::NONE, nullptr, false));
}

}  // namespace
