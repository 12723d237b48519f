// Every converter's table, both ways: a few pairs, the traps (shared keys, real NONE keys, the
// product ids' NONE 0) and absent keys; then the converters with no pairs at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/model/battle/objects/converter_ability_buff_mgr.h"
#include "src/model/battle/objects/converter_ability_equipment_sub_mgr.h"
#include "src/model/battle/objects/converter_ability_skill_mgr.h"
#include "src/model/battle/objects/converter_cooltime_ability_mgr.h"
#include "src/model/battle/objects/converter_cooltime_buff_mgr.h"
#include "src/model/battle/objects/converter_cooltime_skill_slot_mgr.h"
#include "src/model/battle/objects/converter_damage_effect_mgr.h"
#include "src/model/battle/objects/converter_effect_particle_mgr.h"
#include "src/model/battle/objects/converter_skill_effect_mgr.h"
#include "src/model/battle/objects/converter_skill_sound_efect_mgr.h"
#include "src/model/battle/objects/converter_skill_target_type_hero_mgr.h"
#include "src/model/battle/objects/converter_skill_target_type_soldier_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/rules/converter_ability_stat_mgr.h"
#include "src/model/battle/rules/converter_property_damage_add_ability_mgr.h"
#include "src/model/battle/rules/converter_property_damage_sub_ability_mgr.h"
#include "src/model/battle/unit/converter_game_obj_damage_mgr.h"
#include "src/model/battle/unit/converter_hero_damage_mgr.h"
#include "src/model/battle/unit/converter_monster_attack_type_mgr.h"
#include "src/model/battle/unit/converter_monster_damage_mgr.h"
#include "src/model/battle/unit/converter_soldier_damage_mgr.h"
#include "src/services/game/converter_armor_chapter_mgr.h"
#include "src/services/game/converter_scene_sort_type_mgr.h"
#include "src/features/dungeon/converter_scene_dungeon_mgr.h"
#include "src/features/goods_period/converter_goods_period_product_mgr.h"
#include "src/features/grow_pass/converter_grow_pass_product_mgr.h"
#include "src/features/hero/converter_stat_overview_growth_mgr.h"
#include "src/features/pick/converter_pick_index_ad_mgr.h"
#include "src/features/pick/converter_pick_index_key_mgr.h"
#include "src/features/pvp/converter_scene_pvp_mgr.h"

namespace {

using ability = ns_ability::ability_enum::index;
using stat = ns_unit::stat_enum::index;
using cooltime = ns_cooltime::cooltime_enum::type;
using buff = ns_buff::buff_enum::index;
using pick = ns_pick::pick_enum::index;
using pick_key = ns_pick_key::pick_key_enum::index;
using ad = ns_ad::ad_enum::index;
using property = ns_property::property_enum::index;
using scene = ns_scene::scene_enum::index;
using dungeon = ns_dungeon::dungeon_enum::index;
using damage = ns_unit::unit_enum::damage_type;
using effect = ns_effect::effect_enum::type;
using overview = ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE;
using growth = ns_unit::hero::hero_enum::growth_index;

// Flattens enums of different types, and plain integers too, to int, so that answers from
// unrelated converters fit in one table and a failed comparison prints a number.
template <class E>
int num(E in_value) {
  return static_cast<int>(in_value);
}

// One lookup that has already been made: the answer and the number wanted, with the source text of
// the call to name it when they differ.
struct lookup {
  const char* what;
  int got;
  int want;
};
// The call is written once and used twice, as text for the failure message and as code to run. A
// comma outside parentheses in the expression would split it into extra macro arguments.
#define ROW(expr, want) \
  lookup { #expr, num(expr), want }

TEST(converter, tables_answer_both_ways_and_none_for_absent_keys) {
  // This mapping is not one to one. ATK_PERCENT_ADD and ATK_VALUE_ADD both give stat 0, but the
  // stat ATTACK gives back the single ability 26, so going forward and back need not return the
  // ability you began with.
  auto& ability_stat = converter_ability_stat_mgr::instance();
  // Armor numbers and chapters do not run in step: 61 belongs to chapter 4 and 62 to chapter 1,
  // while chapter 9 gives 70 and chapter 11 gives 66. The pairs have to be looked up, as no offset
  // would produce them.
  auto& armor = converter_armor_chapter_mgr::instance();
  auto& cooltime_buff = converter_cooltime_buff_mgr::instance();
  // Slot 0 is a real slot with a cooltime type of its own, so an absent key has to answer -1; an
  // answer of 0 would be taken for that slot.
  auto& slot = converter_cooltime_skill_slot_mgr::instance();
  auto& pick_ad = converter_pick_index_ad_mgr::instance();
  // The key named SOLDIER is tied to the pick SOLDIER_FREE, which answers 3. The pick SOLDIER has
  // no key and answers -1, so the matching names must not be taken as a pair.
  auto& pick_key_conv = converter_pick_index_key_mgr::instance();
  auto& add = converter_property_damage_add_ability_mgr::instance();
  // The two damage tables differ on the element NONE: the adding one has no pair for it and
  // answers -1, while this one maps it to ability 58.
  auto& sub = converter_property_damage_sub_ability_mgr::instance();
  // The scene converters each know their own scenes only. GAME has a sort type, 18, but no
  // dungeon, and RAID_NIGHTCAT is not a pvp scene, so a miss is an ordinary answer here.
  auto& dungeon_conv = converter_scene_dungeon_mgr::instance();
  auto& pvp = converter_scene_pvp_mgr::instance();
  auto& sort = converter_scene_sort_type_mgr::instance();
  auto& target_hero = converter_skill_target_type_hero_mgr::instance();
  auto& overview_growth = converter_stat_overview_growth_mgr::instance();
  // An effect can be a key in several converters at once. DUST1 leads to damage type 26 in this
  // one and to particle 3 in the next, and neither table affects the other.
  auto& damage_effect = converter_damage_effect_mgr::instance();
  auto& effect_particle = converter_effect_particle_mgr::instance();
  auto& skill_effect = converter_skill_effect_mgr::instance();

  // The wanted answers are written as bare numbers, not as enum names, so renumbering an enum
  // fails here as well as changing a pair. Each lookup runs while the vector is being built,
  // before the first comparison.
  const std::vector<lookup> rows = {
      // A stat raised by two abilities answers the one added last.
      ROW(ability_stat.get_stat_type(ability::ATK_PERCENT_ADD), 0),
      ROW(ability_stat.get_stat_type(ability::ATK_VALUE_ADD), 0),
      ROW(ability_stat.get_ability_type(stat::ATTACK), 26),
      ROW(ability_stat.get_ability_type(stat::HP), 30),
      ROW(ability_stat.get_stat_type(ability::MP_PERCENT_ADD), 8),
      ROW(ability_stat.get_ability_type(stat::HIT), 34),
      ROW(ability_stat.get_ability_type(stat::RESISTANCE_POISON), -1),
      ROW(ability_stat.get_stat_type(ability::ATK_PERCENT_ADD_GLOBAL), -1),
      // Added out of chapter order.
      ROW(armor.get_chapter(61), 4),
      ROW(armor.get_chapter(62), 1),
      ROW(armor.get_armor_index(9), 70),
      ROW(armor.get_armor_index(11), 66),
      ROW(armor.get_chapter(71), -1),
      ROW(armor.get_armor_index(0), -1),
      ROW(cooltime_buff.get_buff_index(cooltime::BUFF_DAZZLE_ATTACK), 24),
      ROW(cooltime_buff.get_cooltime_type(buff::FLAT), 32),
      ROW(cooltime_buff.get_buff_index(cooltime::BUFF_CLOCKING), -1),
      ROW(cooltime_buff.get_cooltime_type(buff::HEAL), -1),
      ROW(slot.get_slot(cooltime::SKILL_SLOT_2), 2),
      ROW(slot.get_cooltime_type(0), 1),
      ROW(slot.get_slot(cooltime::ATTACK), -1),
      ROW(slot.get_cooltime_type(3), -1),
      ROW(pick_ad.get_ad_index(pick::TROPHY), 3),
      ROW(pick_ad.get_pick_index(ad::PICK_WEAPON), 1),
      ROW(pick_ad.get_pick_index(ad::STARSTONE), -1),
      ROW(pick_key_conv.get_pick_key_index(pick::SOLDIER_FREE), 3),
      ROW(pick_key_conv.get_pick_index(pick_key::SOLDIER), 7),
      ROW(pick_key_conv.get_pick_key_index(pick::SOLDIER), -1),
      ROW(add.get_ability_global_index(property::DARKNESS), 24),
      ROW(add.get_property_index(ability::ATK_DAMAGE_ADD_PROPERTY_LAND_GLOBAL), 2),
      ROW(add.get_ability_global_index(property::NONE), -1),
      // NONE is a real key: backward, -1 is both the element NONE and "absent".
      ROW(sub.get_ability_index(property::NONE), 58),
      ROW(sub.get_ability_index(property::WIND), 52),
      ROW(sub.get_property_index(ability::HURT_DAMAGE_SUB_PROPERTY_FIRE), 1),
      ROW(sub.get_property_index(ability::HURT_DAMAGE_SUB_PROPERTY_NONE), -1),
      ROW(sub.get_property_index(ability::HURT_DAMAGE_SUB_PROPERTY_FIRE_GLOBAL), -1),
      ROW(dungeon_conv.get_scene_index(dungeon::FLAME), 5),
      ROW(dungeon_conv.get_dungeon_index(scene::DUNGEON_GATE), 1),
      ROW(dungeon_conv.get_dungeon_index(scene::GAME), -1),
      ROW(pvp.get_pvp_index(scene::PVP_BASIC), 0),
      ROW(pvp.get_scene_index(ns_pvp::pvp_enum::index::BASIC), 7),
      ROW(pvp.get_pvp_index(scene::RAID_NIGHTCAT), -1),
      ROW(sort.get_sort_type(scene::GAME), 18),
      ROW(sort.get_scene_index(ns_sort::sort_enum::type::SCENE_GAME), 1),
      ROW(sort.get_scene_index(ns_sort::sort_enum::type::PARTY), -1),
      ROW(target_hero.get_hero_index(ns_skill::skill_enum::target_type::HERO_UNIQUE_DEVO), 0),
      ROW(target_hero.get_skill_target_type(ns_unit::hero::hero_enum::index::DEVO), 12),
      ROW(target_hero.get_hero_index(ns_skill::skill_enum::target_type::HERO), -1),
      ROW(overview_growth.get_growth_index(overview::STAT_ATTACK_SPEED), 3),
      ROW(overview_growth.get_stat_overview_type(growth::HP), 5),
      ROW(overview_growth.get_stat_overview_type(growth::MOVE_SPEED), -1),
      ROW(overview_growth.get_growth_index(overview::STAT_DPS), -1),
      ROW(damage_effect.get_effect_type(damage::KENJI_SWORD), 13),
      ROW(damage_effect.get_damage_type(effect::DUST1), 26),
      ROW(damage_effect.get_effect_type(damage::NORMAL), -1),
      ROW(effect_particle.get_particle_type(effect::DUST1), 3),
      ROW(effect_particle.get_particle_type(effect::BOMB1), -1),
      ROW(skill_effect.get_effect_type(ns_skill::skill_enum::index::IRONBALL), 3),
      ROW(skill_effect.get_skill_index(effect::BOMB2), 8),
      ROW(skill_effect.get_skill_index(effect::BOMB1), -1),
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every wrong row, each with the
  // text of its call.
  for (const auto& row : rows) EXPECT_EQ(row.got, row.want) << row.what;
}

// Product ids are strings, and the enums of these two converters have their own NONE. A miss
// therefore answers empty text in one direction and NONE in the other, not the -1 of the numeric
// tables.
TEST(converter, product_ids_answer_none_zero_and_empty_text) {
  using grow_pass = ns_grow_pass::grow_pass_enum::type;
  using goods_period = ns_goods_period::goods_period_enum::type;
  auto& pass = converter_grow_pass_product_mgr::instance();
  auto& period = converter_goods_period_product_mgr::instance();

  EXPECT_EQ(pass.get_product_id(grow_pass::TYPE_1), "grow_pass1");
  // TYPE_15 is the highest pass checked, and "grow_pass16" below has no pair. Extending the passes
  // means moving both limits together.
  EXPECT_EQ(pass.get_product_id(grow_pass::TYPE_15), "grow_pass15");
  // "grow_pass1" is a prefix of this id, so a lookup that matched prefixes could answer TYPE_1
  // instead of TYPE_12.
  EXPECT_EQ(pass.get_grow_pass_type("grow_pass12"), grow_pass::TYPE_12);
  EXPECT_EQ(pass.get_product_id(grow_pass::NONE), "");
  // Exact, case-sensitive ids only.
  for (const char* id : {"grow_pass16", "Grow_pass1", "grow_pass", ""}) {
    // The empty id must answer NONE just as NONE answers empty text, so a missing product never
    // turns into a real pass. The id is streamed because the four checks share one line.
    EXPECT_EQ(pass.get_grow_pass_type(id), grow_pass::NONE) << id;
  }
  EXPECT_EQ(period.get_product_id(goods_period::TYPE_2), "period_flame");
  EXPECT_EQ(period.get_goods_period_type("period_dwarf"), goods_period::TYPE_1);
  // The id has the same form as the two above but no pair, and a familiar prefix is not enough to
  // match.
  EXPECT_EQ(period.get_goods_period_type("period_gate"), goods_period::NONE);
  EXPECT_EQ(period.get_product_id(goods_period::NONE), "");
}

TEST(converter, base_lookups_answer_the_empty_value_for_an_absent_key) {
  // Why the named getters test presence first: a bare absent key reads as 0, a real value.
  EXPECT_FALSE(converter_armor_chapter_mgr::instance().is_exist_type2(71));
  // The same key gives -1 through get_chapter(71) in the table test. The base getter returns the
  // empty value of its result type, which for a number is 0.
  EXPECT_EQ(converter_armor_chapter_mgr::instance().get_type2(71), 0);
  // For an enum the empty value is the member numbered 0, whether or not that is a meaningful
  // type. Slot 7 is absent and still reads as 0, so a caller of the base getter has to ask about
  // presence first.
  EXPECT_EQ(num(converter_cooltime_skill_slot_mgr::instance().get_type1(7)), 0);
  // For text the empty value is "", which happens to be the same answer that the named getter
  // gives for a miss.
  EXPECT_EQ(converter_grow_pass_product_mgr::instance().get_type2(ns_grow_pass::grow_pass_enum::type::END), "");
}

// The lookup takes two steps: the converter turns the element into its team-wide ability, then the
// ability table supplies the row that may name a plain ability as its base. Either step can fail,
// and the answer is then NONE.
TEST(converter, team_damage_base_ability_goes_through_the_ability_table) {
  auto& add = converter_property_damage_add_ability_mgr::instance();
  auto& table = ns_ability::local_data::instance();
  // The ability table is shared by the whole process and could hold rows from an earlier test. It
  // has to be empty here, or the first expectation could find a row for WATER.
  table.dispose();
  EXPECT_EQ(add.get_ability_index(property::WATER), ability::NONE);  // no row yet

  // The team-wide twin names its plain ability; a row without a base is its own.
  for (auto [global, base] :
       {std::pair{ability::ATK_DAMAGE_ADD_PROPERTY_WATER_GLOBAL, ability::ATK_DAMAGE_ADD_PROPERTY_WATER},
        std::pair{ability::ATK_DAMAGE_ADD_PROPERTY_FIRE_GLOBAL, ability::NONE}}) {
    ns_ability::json_data row;
    row.i = num(global);
    row.b_i = num(base);
    // The row is stored under the number of the team-wide ability, because that is the key the
    // converter searches with after its first step.
    table.add_data(num(global), std::make_shared<ns_ability::ability_data>(row));
  }
  // WATER leads to the team-wide water ability, whose row names the plain one as base, and that
  // base is the answer.
  EXPECT_EQ(add.get_ability_index(property::WATER), ability::ATK_DAMAGE_ADD_PROPERTY_WATER);
  // The row for FIRE exists but its base is NONE, so the lookup falls back to the team-wide
  // ability itself. A row without a base differs from a missing row, which gives NONE.
  EXPECT_EQ(add.get_ability_index(property::FIRE), ability::ATK_DAMAGE_ADD_PROPERTY_FIRE_GLOBAL);
  // No row was added for BRIGHT, so the second step finds nothing.
  EXPECT_EQ(add.get_ability_index(property::BRIGHT), ability::NONE);
  // This one fails at the first step: the adding table has no team-wide ability for the element
  // NONE.
  EXPECT_EQ(add.get_ability_index(property::NONE), ability::NONE);
  // Leaves the shared table empty, so that the two made-up rows do not reach later tests.
  table.dispose();
}

// The getters come in as member pointers, so the compiler checks that the backward one takes what
// the forward one returns, and the reverse. Both must be const and declared in the converter class
// itself: an inherited getter has the base class in its pointer type, and the template arguments
// would no longer agree.
template <class Conv, class T1, class T2>
void expect_empty(const char* in_name, const Conv& in_conv, T2 (Conv::*in_forward)(T1) const,
                  T1 (Conv::*in_backward)(T2) const) {
  // The casts build keys from plain numbers, whether or not a member has that number. Key 0
  // matters most, as it is a real value in other converters, and -1 must also come back as -1.
  for (int key : {-1, 0, 1, 2, 12, 100}) {
    // Wanting -1 also catches a getter that skips the presence test, since the bare base lookup
    // would answer 0.
    EXPECT_EQ(num((in_conv.*in_forward)(static_cast<T1>(key))), -1) << in_name << " forward " << key;
    EXPECT_EQ(num((in_conv.*in_backward)(static_cast<T2>(key))), -1) << in_name << " backward " << key;
  }
}

// Adding a pair that uses one of the sampled keys to any of these converters makes this test fail.
// Such a converter should leave this list and get rows in the table test, with its real pairs and
// an absent key.
TEST(converter, empty_tables_answer_none_for_every_key) {
  expect_empty("monster_attack_type", converter_monster_attack_type_mgr::instance(),
               &converter_monster_attack_type_mgr::get_attack_type,
               &converter_monster_attack_type_mgr::get_monster_index);
  expect_empty("ability_buff", converter_ability_buff_mgr::instance(), &converter_ability_buff_mgr::get_buff_index,
               &converter_ability_buff_mgr::get_ability_index);
  expect_empty("ability_equipment_sub", converter_ability_equipment_sub_mgr::instance(),
               &converter_ability_equipment_sub_mgr::get_equipment_sub_index,
               &converter_ability_equipment_sub_mgr::get_ability_index);
  expect_empty("ability_skill", converter_ability_skill_mgr::instance(), &converter_ability_skill_mgr::get_skill_index,
               &converter_ability_skill_mgr::get_ability_index);
  expect_empty("cooltime_ability", converter_cooltime_ability_mgr::instance(),
               &converter_cooltime_ability_mgr::get_ability_type, &converter_cooltime_ability_mgr::get_cooltime_type);
  // The hero counterpart of this converter does have pairs and is covered in the table test; for
  // soldiers both directions are still empty.
  expect_empty("skill_target_type_soldier", converter_skill_target_type_soldier_mgr::instance(),
               &converter_skill_target_type_soldier_mgr::get_soldier_index,
               &converter_skill_target_type_soldier_mgr::get_skill_target_type);
  // This and the next three calls go from a unit or object index to a damage type and back. The
  // damage types do have pairs in the effect converter, so an empty answer here says nothing about
  // that table.
  expect_empty("game_obj_damage", converter_game_obj_damage_mgr::instance(),
               &converter_game_obj_damage_mgr::get_damage_type, &converter_game_obj_damage_mgr::get_game_obj_index);
  expect_empty("hero_damage", converter_hero_damage_mgr::instance(), &converter_hero_damage_mgr::get_damage_type,
               &converter_hero_damage_mgr::get_hero_index);
  expect_empty("monster_damage", converter_monster_damage_mgr::instance(),
               &converter_monster_damage_mgr::get_damage_type, &converter_monster_damage_mgr::get_monster_index);
  expect_empty("soldier_damage", converter_soldier_damage_mgr::instance(),
               &converter_soldier_damage_mgr::get_damage_type, &converter_soldier_damage_mgr::get_soldier_index);
  expect_empty("skill_sound_efect", converter_skill_sound_efect_mgr::instance(),
               &converter_skill_sound_efect_mgr::get_effect_type, &converter_skill_sound_efect_mgr::get_skill_index);
}

}  // namespace
