// The attack and hit sounds by kind, armour and berserker form, drawn from the seeded random
// source, and the overlap tests between units.
#include "src/model/battle/unit/util_sound.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "src/model/battle/rules/attack/unit_attack_abstract.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit_collision.h"
#include "src/framework/core/game_random.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/equipment_enum.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using effect = ns_sound::sound_enum::effect_type;
using kind = ns_unit::unit_enum::unit_type;
using team = ns_team::team_enum::team_type;
using eq = ns_equipment::equipment_enum;

// A hero's armour and form as its make record names them.
class dressed_unit : public test_unit {
 public:
  // -1 stands for no armour, and leads to the plain sword sounds.
  int armor = -1;
  bool berserker = false;
  // The sounds are chosen through these two overrides, so a test can change the fields after the
  // unit is made and the next pick follows them.
  int armor_index() const override { return armor; }
  bool is_berserker_unit() const override { return berserker; }
};

// Makes units under fresh indices and gathers the sounds a pick can give.
class UtilSoundTest : public battle_fixture {
 protected:
  // The unit is made first and dressed afterwards, so its making still sees no armour and no form.
  dressed_unit* hero(int in_armor, bool in_berserker = false) {
    auto* u = make_unit<dressed_unit>(team::MY_TEAM, ++id_, 1.0f, 2.0f, 0.0f, 0.0f, kind::HERO);
    u->armor = in_armor;
    u->berserker = in_berserker;
    return u;
  }
  // Every effect a pick gives over many seeded draws.
  template <class Pick>
  static std::set<effect> picks(Pick in_pick) {
    // The longest list has five candidates. With even draws, the chance that 200 of them miss a
    // given one is (4/5)^200, about 4e-20, so the set is in effect the whole list.
    std::set<effect> seen;
    for (int i = 0; i < 200; ++i) seen.insert(in_pick());
    return seen;
  }
  ns_unit::util_sound util_;
  // Raised before use, so the first unit gets index 1 and no two made through it share one.
  int id_ = 0;
};

TEST_F(UtilSoundTest, CandidatesFollowKindArmourAndForm) {
  // Seeded so that the draws, and with them the sets, are the same in each run.
  game_random::instance().seed(7);
  struct row {
    int armor;
    std::set<effect> attack;
    std::set<effect> hit;
  };
  // The fallback for attacks: armour without attack sounds of its own, and no armour at all, end
  // here. Hits have their own fallback in the next list.
  const std::set<effect> swords = {effect::ATTACK_SWORD_1, effect::ATTACK_SWORD_2, effect::ATTACK_SWORD_3,
                                   effect::ATTACK_SWORD_4, effect::ATTACK_SWORD_5};
  const std::set<effect> hit_swords = {effect::HIT_SWORD_1, effect::HIT_SWORD_2, effect::HIT_SWORD_3};
  const std::set<effect> slime = {effect::ATTACK_ARMOR_SLIME_1, effect::ATTACK_ARMOR_SLIME_2,
                                  effect::ATTACK_ARMOR_SLIME_3};
  const std::vector<row> rows = {
      {eq::INDEX_ARMOR_SLIME, slime, {effect::HIT_ARMOR_SLIME_1, effect::HIT_ARMOR_SLIME_2}},
      {eq::INDEX_ARMOR_MUSHROOM, slime, {effect::HIT_ARMOR_SLIME_1, effect::HIT_ARMOR_SLIME_2}},
      // Attacks like a slime, is hit-sounded as stone.
      {eq::INDEX_ARMOR_STONE_VORUN,
       slime,
       {effect::HIT_ARMOR_STONE_VORUN_1, effect::HIT_ARMOR_STONE_VORUN_2, effect::HIT_ARMOR_STONE_VORUN_3}},
      {eq::INDEX_ARMOR_DRUID,
       {effect::ATTACK_ARMOR_DRUID_1, effect::ATTACK_ARMOR_DRUID_2},
       {effect::HIT_ARMOR_DRUID_1, effect::HIT_ARMOR_DRUID_2, effect::HIT_ARMOR_DRUID_3}},
      {eq::INDEX_ARMOR_MOLOCH,
       {effect::ATTACK_ARMOR_MOLUCH_1, effect::ATTACK_ARMOR_MOLUCH_2},
       {effect::HIT_ARMOR_MOLUCH_1, effect::HIT_ARMOR_MOLUCH_2, effect::HIT_ARMOR_MOLUCH_3}},
      {eq::INDEX_ARMOR_DEKOO, swords, {effect::HIT_ARMOR_DEKOO}},
      {eq::INDEX_ARMOR_CAT, swords, {effect::HIT_ARMOR_CAT}},
      {eq::INDEX_ARMOR_BEAR, swords, hit_swords},
      {-1, swords, hit_swords},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.armor);
    dressed_unit* u = hero(r.armor);
    // The sets are compared whole, so a candidate too many fails as surely as a missing one.
    EXPECT_EQ(picks([&] {
                effect e = effect::NONE;
                EXPECT_TRUE(util_.find_attack_type(u, false, e));
                return e;
              }),
              r.attack);
    // The second unit is null here and the pick still succeeds: the sound follows the unit given
    // first.
    EXPECT_EQ(picks([&] {
                effect e = effect::NONE;
                EXPECT_TRUE(util_.find_hit_type(u, nullptr, true, e));
                return e;
              }),
              r.hit);
  }

  // Other kinds attack with a sword and make no hit sound; a berserker-form hero hits with the
  // nuke alone, and in berserker mode attacks silently (no mode cooldown here: it still attacks).
  auto* soldier = make_unit(team::MY_TEAM, ++id_);
  auto* monster = make_unit(team::ENEMY_TEAM, ++id_, 1.0f, 2.0f, 0.0f, 0.0f, kind::MONSTER);
  effect e = effect::NONE;
  for (ns_unit::unit* u : {static_cast<ns_unit::unit*>(soldier), static_cast<ns_unit::unit*>(monster)}) {
    ASSERT_TRUE(util_.find_attack_type(u, false, e));
    EXPECT_TRUE(swords.count(e));
    EXPECT_FALSE(util_.find_hit_type(u, nullptr, false, e));
  }
  // Druid armour has three hit sounds of its own, so getting the nuke shows that the form goes
  // before the armour.
  dressed_unit* berserker = hero(eq::INDEX_ARMOR_DRUID, true);
  ASSERT_TRUE(util_.find_hit_type(berserker, nullptr, false, e));
  EXPECT_EQ(e, effect::HIT_NUKE);
  EXPECT_FALSE(util_.find_attack_type(nullptr, false, e));
  // A missing first unit fails even though the second is given.
  EXPECT_FALSE(util_.find_hit_type(nullptr, soldier, false, e));
}

TEST_F(UtilSoundTest, TheSameSeedPicksTheSameSoundsAndOneCandidateDrawsNothing) {
  // This armour has three hit sounds, so each pick has a real choice to make.
  dressed_unit* u = hero(eq::INDEX_ARMOR_STONE_VORUN);
  // Seeds anew on each call, so both sequences start from the same state of the random source.
  auto run = [&] {
    game_random::instance().seed(42);
    std::vector<effect> seq;
    for (int i = 0; i < 20; ++i) {
      effect e = effect::NONE;
      util_.find_hit_type(u, nullptr, false, e);
      seq.push_back(e);
    }
    return seq;
  };
  const std::vector<effect> first = run();
  EXPECT_EQ(run(), first);

  // A one-element list leaves the random source where it was.
  const std::vector<effect> one = {effect::HIT_NUKE};
  // Seed 3, pick, then draw a number; seed 3 again and draw at once. The two numbers agree if the
  // pick used up no draw. The wide range makes a chance match unlikely.
  game_random::instance().seed(3);
  EXPECT_EQ(util_.get_random_effect(&one), effect::HIT_NUKE);
  const int after_one = util_mgr::instance().random_value(0, 1000000, false);
  game_random::instance().seed(3);
  EXPECT_EQ(after_one, util_mgr::instance().random_value(0, 1000000, false));
  // A null list and an empty one both give NONE instead of an element.
  EXPECT_EQ(util_.get_random_effect(nullptr), effect::NONE);
  const std::vector<effect> none;
  EXPECT_EQ(util_.get_random_effect(&none), effect::NONE);
}

TEST_F(UtilSoundTest, TheManagerPlaysAttacksAtOneFifthAndHitsAtHalfVolume) {
  for (int i = 0; i <= 4; ++i) {
    // Counts up from the first sword sound, which relies on the five enum values following one
    // another. Whichever sword is drawn then has a clip, and the shared name prefix lets the check
    // accept them all.
    sound().add_effect(static_cast<effect>(static_cast<int>(effect::ATTACK_SWORD_1) + i),
                       engine::audio_clip::create("sword" + std::to_string(i), 1.0f));
  }
  sound().add_effect(effect::HIT_NUKE, engine::audio_clip::create("nuke", 1.0f));
  sound().effect_volume_set(1.0f);  // false when it is already full
  auto* soldier = make_unit(team::MY_TEAM, ++id_);
  auto& mgr = ns_unit::unit_mgr::instance();
  // The mixer is shared, so plays are counted from here and not from zero.
  const auto before = engine::audio_mixer::instance().plays_started();
  ASSERT_TRUE(mgr.play_sound_attack(soldier, true));
  // With the effect volume at 1, the logged volume is the manager's own factor: 1 x 0.2 for an
  // attack, 1 x 0.5 for a hit.
  EXPECT_FLOAT_EQ(engine::audio_mixer::instance().log().back().volume, 0.2f);
  // Searching backwards from position 0 can match just at the start, so this is a prefix test.
  EXPECT_EQ(engine::audio_mixer::instance().log().back().clip.rfind("sword", 0), 0u);
  // The berserker form has one hit sound, so the clip is known exactly.
  ASSERT_TRUE(mgr.play_sound_hit(hero(-1, true), soldier, false));
  EXPECT_FLOAT_EQ(engine::audio_mixer::instance().log().back().volume, 0.5f);
  EXPECT_EQ(engine::audio_mixer::instance().log().back().clip, "nuke");
  // No hit sound for a soldier; a refused play (nothing registered for the druid) is false.
  EXPECT_FALSE(mgr.play_sound_hit(soldier, soldier, false));
  EXPECT_FALSE(mgr.play_sound_attack(hero(eq::INDEX_ARMOR_DRUID), false));
  // Only the two accepted plays count; the two refused ones started nothing.
  EXPECT_EQ(engine::audio_mixer::instance().plays_started(), before + 2);
}

// The normal attack sounds when the attacker's attack animation starts; an attacker without one
// fires at once, silently.
TEST_F(UtilSoundTest, TheNormalAttackSoundsAsItsAnimationStarts) {
  for (int i = 0; i <= 4; ++i) {
    sound().add_effect(static_cast<effect>(static_cast<int>(effect::ATTACK_SWORD_1) + i),
                       engine::audio_clip::create("sword" + std::to_string(i), 1.0f));
  }
  sound().effect_volume_set(1.0f);
  auto* soldier = make_unit(team::MY_TEAM, ++id_);
  auto* target = make_unit(team::ENEMY_TEAM, ++id_, 1.0f, 2.0f, 2.0f, 0.0f, kind::MONSTER);
  // Both units are reset before the fight, and the attack object is asked for after that.
  for (test_unit* u : {soldier, target}) ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  const auto before = engine::audio_mixer::instance().plays_started();
  ASSERT_NE(soldier->unit_attack(), nullptr);
  ASSERT_TRUE(soldier->unit_attack()->attack_ready(target, false));
  // No frame has run since the attack was readied: the sound starts with the animation, not with
  // the blow.
  ASSERT_EQ(engine::audio_mixer::instance().plays_started(), before + 1);
  EXPECT_FLOAT_EQ(engine::audio_mixer::instance().log().back().volume, 0.2f);
  EXPECT_EQ(engine::audio_mixer::instance().log().back().clip.rfind("sword", 0), 0u);

  // This figure has an idle animation and nothing else, so there is no attack animation whose
  // start could bring the sound.
  engine::resources::add_text("rig/still", R"({"animations": {"idle": {"length": 1.0}}})");
  auto* still = make_unit_object("still", kind::SOLDIER, "still");
  auto record = std::make_shared<ns_unit::unit_make_data>(kind::SOLDIER, ++id_, 0, 1, 0, team::MY_TEAM,
                                                          ns_unit::unit_enum::make_type::NORMAL, -1, 0.0f);
  // This unit is set up by hand from its record, first init and then reset, the steps that come
  // before its attack can be used.
  ASSERT_TRUE(still->init(record, false));
  ASSERT_TRUE(still->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  // Readying still succeeds without an animation, while the count below stays at the one play of
  // the soldier.
  ASSERT_TRUE(still->unit_attack()->attack_ready(target, false));
  EXPECT_EQ(engine::audio_mixer::instance().plays_started(), before + 1);
}

TEST_F(UtilSoundTest, OverlapsAreStrict) {
  const auto& c = ns_unit::util_unit_collision::instance();
  EXPECT_FALSE(c.is_collision_horizontal_using_pos(0.0f, 1.0f, 1.0f, 2.0f));  // touching
  EXPECT_TRUE(c.is_collision_horizontal_using_pos(0.0f, 1.01f, 1.0f, 2.0f));

  // Bodies 1 wide and 2 high on their feet: the source spans -0.5..0.5.
  auto* src = make_unit(team::MY_TEAM, 1);
  // Centred on 1 and 1 wide, the destination starts at 0.5, exactly where the source ends, and
  // touching does not count.
  auto* dest = make_unit(team::ENEMY_TEAM, 2, 1.0f, 2.0f, 1.0f);
  EXPECT_FALSE(c.is_collision(src, dest));
  EXPECT_FALSE(c.is_collision_horizontal(src, dest));
  // Now it starts at 0.4, so the two share 0.1.
  dest->set_x(0.9f);
  EXPECT_TRUE(c.is_collision(src, dest));
  EXPECT_TRUE(c.is_collision_horizontal(src, dest));
  dest->set_y(2.0f);  // on top: boxes touch, spans still overlap
  EXPECT_FALSE(c.is_collision(src, dest));
  EXPECT_TRUE(c.is_collision_horizontal(src, dest));

  // A range widens the span towards the target direction: right edge 0.5, destination from 0.9.
  dest->set_x(1.4f);
  src->data()->set_target_dir(ns_unit::unit_enum::dir::RIGHT);
  EXPECT_TRUE(c.is_collision_horizontal_using_range(src, dest, 0.5f));
  // 0.5 + 0.4 only reaches 0.9, where the destination starts, while the range of 0.5 above reaches
  // 1.0.
  EXPECT_FALSE(c.is_collision_horizontal_using_range(src, dest, 0.4f));
  // Facing left, the same range widens the span to -1.0..0.5, which leaves the destination at 0.9
  // out of reach.
  src->data()->set_target_dir(ns_unit::unit_enum::dir::LEFT);
  EXPECT_FALSE(c.is_collision_horizontal_using_range(src, dest, 0.5f));
  // The rectangle form adds no range offset.
  const ns_rect::rect a(0.0f, 1.0f, 1.0f, 0.0f), b(1.0f, 2.0f, 1.0f, 0.0f);
  src->data()->set_target_dir(ns_unit::unit_enum::dir::RIGHT);
  EXPECT_FALSE(c.is_collision_horizontal_using_range(src, &a, &b, true));
  EXPECT_FALSE(c.is_collision_using_range(src, dest, true));
  // A missing unit is answered with false in each form, with or without a range.
  EXPECT_FALSE(c.is_collision(nullptr, dest));
  EXPECT_FALSE(c.is_collision_horizontal_using_range(nullptr, dest, 1.0f));
  // The flag decides between the whole range and none of it.
  EXPECT_FLOAT_EQ(c.get_range_offset(0.3f, true), 0.3f);
  EXPECT_FLOAT_EQ(c.get_range_offset(0.3f, false), 0.0f);
}

}  // namespace
