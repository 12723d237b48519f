// The hit effect of a direct hit: chosen by the attacker and the critical flag, shown as a
// particle at the attacker's hit point; none for the raid's third side or an attacker without a
// hit point, whose blow still lands.
#include "src/model/battle/objects/bullet/util_attack_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using ns_bullet::util_attack_effect;
using obj_type = ns_effect::effect_enum::obj_type;
using particle = ns_particle::particle_enum::type;
using monster = ns_unit::monster::monster_enum::index;

TEST(util_attack_effect_test, the_choices_by_attacker_and_critical_hit) {
  const util_attack_effect u;
  // One expected choice: the data returned, which the row owns, with the particle and scale it
  // should carry.
  struct row {
    std::unique_ptr<ns_bullet::attack_effect_data> got;
    particle type;
    float scale;
  };
  std::vector<row> rows;
  // Rows are pushed one at a time because each holds a unique_ptr, which can be moved from a
  // temporary but not copied out of an initializer list.
  rows.push_back({u.get_attack_effect_data_default(false), particle::HIT_NORMAL_1, 5.0f});
  rows.push_back({u.get_attack_effect_data_default(true), particle::HIT_NORMAL_1_RED, 10.0f});
  // A soldier and a hero get the same pairs as the default: the red particle at 10 for a critical
  // hit, the plain one at 5 otherwise.
  rows.push_back({u.get_attack_effect_data_soldier(ns_unit::soldier::soldier_enum::index::NONE, true),
                  particle::HIT_NORMAL_1_RED, 10.0f});
  rows.push_back({u.get_attack_effect_data_hero(ns_unit::hero::hero_enum::index::DEVO, false), particle::HIT_NORMAL_1,
                  5.0f});
  // For these bosses the scale follows the monster, not the critical flag: BOSS_ASMO gives 1.5
  // both ways.
  rows.push_back({u.get_attack_effect_data_monster(monster::BOSS_SLIME_BIG, true), particle::HIT_SLAM_1, 1.0f});
  rows.push_back({u.get_attack_effect_data_monster(monster::BOSS_ASMO, false), particle::HIT_SLAM_1, 1.5f});
  rows.push_back({u.get_attack_effect_data_monster(monster::BOSS_ASMO, true), particle::HIT_SLAM_1, 1.5f});
  for (const row& r : rows) {
    ASSERT_NE(r.got, nullptr);
    EXPECT_EQ(r.got->obj_type(), obj_type::PARTICLE);
    EXPECT_EQ(r.got->effect_index(), static_cast<int>(r.type));
    EXPECT_FLOAT_EQ(r.got->scale(), r.scale);
    EXPECT_FLOAT_EQ(r.got->pos_offset().x, 0.0f);
  }
  // Without an attacker there is no choice, and without a record nothing is shown; both calls
  // report it by their result.
  EXPECT_EQ(u.get_attack_effect_data(nullptr, false), nullptr);
  EXPECT_FALSE(u.set_effect_bullet_none(nullptr));
}

// Listens to the particle manager's make event, so a test sees which effects were really requested
// and not just what the call returned.
class attack_effect_scene_test : public unit_fixture {
 public:
  // Entries are kept in the order of the events, so shown[0] belongs to the first blow that made a
  // particle.
  void onMake(particle in_type, float, float, float in_scale, ns_unit::unit*, bool) {
    shown.push_back({in_type, in_scale});
  }
  struct shown_particle {
    particle type;
    float scale;
  };
  std::vector<shown_particle> shown;

 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ns_particle::particle_mgr::instance().event_make.add(this, &attack_effect_scene_test::onMake);
    enter_battle();
  }
  void TearDown() override {
    // The manager is a singleton and outlives this fixture; a listener left behind would point at
    // a destroyed object.
    ns_particle::particle_mgr::instance().event_make.remove(this, &attack_effect_scene_test::onMake);
    unit_fixture::TearDown();
  }
  // Builds a record of 10 damage in which only the critical ratio is set; the test uses 1.5 for a
  // critical blow and 0 for a normal one.
  std::shared_ptr<ns_bullet::bullet_obj_data> blow(ns_unit::unit* in_from, ns_unit::unit* in_to, float in_critical) {
    ns_bullet::bullet_obj_data::values v;
    v.critical_ratio = in_critical;
    return std::make_shared<ns_bullet::bullet_obj_data>(in_from, ns_unit::unit_target_data(in_to),
                                                        std::make_shared<lib_infinity_number::infinity_number>(10.0f),
                                                        v);
  }
};

TEST_F(attack_effect_scene_test, a_blow_shows_its_particle_at_the_hit_point_unless_the_attacker_cannot) {
  // The sample hero rig has a "hit" bone; the fixture's plain rig has none.
  test_unit* soldier = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f, "sample_hero");
  test_unit* boneless = make_ready(team::MY_TEAM, 3002, kind::SOLDIER, 0.0f, PLAIN_RIG);
  // Same rig as the soldier, so only the team can explain its refusal; the boneless unit shares
  // the soldier's team and differs by its rig.
  test_unit* third = make_ready(team::OTHER_TEAM, 9001, kind::SOLDIER, 0.0f, "sample_hero");
  test_unit* target = make_ready(team::ENEMY_TEAM, 4001, kind::SOLDIER, 1.0f);
  const util_attack_effect u;
  // The temporary record lives until the end of the whole expression, so the raw pointer stays
  // valid during the call.
  EXPECT_TRUE(u.set_effect_bullet_none(blow(soldier, target, 1.5f).get()));
  EXPECT_TRUE(u.set_effect_bullet_none(blow(soldier, target, 0.0f).get()));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].type, particle::HIT_NORMAL_1_RED);
  EXPECT_FLOAT_EQ(shown[0].scale, 10.0f);
  EXPECT_EQ(shown[1].type, particle::HIT_NORMAL_1);
  EXPECT_FLOAT_EQ(shown[1].scale, 5.0f);
  EXPECT_FALSE(u.set_effect_bullet_none(blow(third, target, 0.0f).get()));
  EXPECT_FALSE(u.set_effect_bullet_none(blow(boneless, target, 0.0f).get()));
  // Still two: neither refused blow raised a make event.
  EXPECT_EQ(shown.size(), 2u);
  // The boneless attacker's direct hit still lands.
  const std::string full = target->hp()->ToStringDebug();
  // With no delay the hit lands inside this call, so the hit points can be compared without
  // running a frame.
  ASSERT_TRUE(ns_bullet::bullet_mgr::instance().make_bullet(blow(boneless, target, 0.0f), 0));
  EXPECT_NE(target->hp()->ToStringDebug(), full);
}

}  // namespace
