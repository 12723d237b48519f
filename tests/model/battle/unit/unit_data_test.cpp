// The unit record: its defaults, skill slot admission, bullets, damage-over-time sources, the
// body widths per facing, and what reset and dispose keep.
#include "src/model/battle/unit/unit_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/model/battle/rules/stat/unit_base_stat.h"
#include "src/model/battle/unit/unit_make_data.h"
#include "src/model/battle/unit/unit_revival_data.h"
#include "src/features/skill_hero/skill_hero_info.h"

namespace {

using ns_unit::unit_enum;
using skill = ns_skill::skill_enum::index;
using target = ns_skill::skill_enum::target_type;
using property = ns_property::property_enum::index;
using bullet = ns_bullet::bullet_enum::index;
using buff = ns_buff::buff_enum::index;
using team = ns_team::team_enum::team_type;

// Fills the four fields that slot admission looks at: index, ratio, probability and target kind.
// The record is shared, so a test can keep its own pointer, compare identity and change the record
// after it is stored.
std::shared_ptr<ns_unit::unit_skill_data> valid_skill(skill in_index = skill::BLIZZARD) {
  auto record = std::make_shared<ns_unit::unit_skill_data>();
  record->set_index(in_index);
  record->set_ratio(0.5f);
  record->set_probability(1.0f);
  record->set_target_type(target::ALL);
  return record;
}

// The attack is null because the tests here use a source for its identity and its buff kind; no
// tick is ever worked out from it.
std::shared_ptr<ns_unit::hurt_dps_data> dps(buff in_buff) {
  return std::make_shared<ns_unit::hurt_dps_data>(nullptr, 0.1f, in_buff, unit_enum::unit_type::MONSTER, 3, nullptr);
}

// Both lists exist but are empty on a new record. After dispose the same getters return null, so a
// reader has to tell the two apart.
TEST(unit_data_test, a_new_record) {
  ns_unit::unit_data data;
  EXPECT_EQ(data.id(), -1);
  EXPECT_EQ(data.unit_type(), unit_enum::unit_type::NONE);
  EXPECT_EQ(data.team(), team::NONE);
  EXPECT_EQ(data.range_type(), unit_enum::range_type::SHORT);
  EXPECT_EQ(data.pos_type(), unit_enum::pos_type::NONE);
  EXPECT_EQ(data.make_type(), unit_enum::make_type::NORMAL);
  EXPECT_EQ(data.maker_id(), -1);
  EXPECT_FLOAT_EQ(data.live_duration(), -1.0f);
  EXPECT_EQ(data.lv(), 0);
  EXPECT_EQ(data.basic_state(), unit_enum::state_type::NONE);
  EXPECT_EQ(data.dead_reason(), unit_enum::dead_reason::NORMAL);
  EXPECT_EQ(data.target_dir(), unit_enum::dir::NONE);
  EXPECT_EQ(data.default_dir(), unit_enum::dir::NONE);
  EXPECT_EQ(data.property_attack(), property::NONE);
  EXPECT_EQ(data.name_sub_type(), 0);
  EXPECT_EQ(data.select_skill_data(), nullptr);
  EXPECT_TRUE(data.skill_data_items_index_list()->empty());
  EXPECT_TRUE(data.bullet_info_list()->empty());
  EXPECT_FALSE(data.rect());
}

TEST(unit_data_test, base_info_comes_from_the_make_record_and_a_revival) {
  ns_unit::unit_data data;
  EXPECT_FALSE(data.set_base_info(nullptr));
  // The make record carries 5 and 2 after the index 12, yet lv() still reads 0 after the copy.
  const ns_unit::unit_make_data make(unit_enum::unit_type::MONSTER, 7001, 12, 5, 2, team::ENEMY_TEAM,
                                     unit_enum::make_type::SUMMON_USING_SKILL, 7000, 2.5f);
  ASSERT_TRUE(data.set_base_info(&make));
  EXPECT_EQ(data.id(), 7001);
  EXPECT_EQ(data.unit_type(), unit_enum::unit_type::MONSTER);
  EXPECT_EQ(data.index(), 12);
  EXPECT_EQ(data.team(), team::ENEMY_TEAM);
  EXPECT_EQ(data.make_type(), unit_enum::make_type::SUMMON_USING_SKILL);
  EXPECT_EQ(data.maker_id(), 7000);
  EXPECT_FLOAT_EQ(data.live_duration(), 2.5f);
  EXPECT_EQ(data.lv(), 0);  // the kinds copy the levels
  // A revival snapshot gives the old id only when it has one.
  ns_unit::unit_revival_data revival(nullptr, 1.0f);
  // The snapshot is built without a unit, so it has no id and 7001 stays. The make type is
  // overwritten all the same, from SUMMON_USING_SKILL to NONE.
  EXPECT_TRUE(data.set_base_info_after_reival(&revival));
  EXPECT_EQ(data.id(), 7001);
  EXPECT_EQ(data.make_type(), unit_enum::make_type::NONE);
  revival.set_unit_id(7005);
  data.set_base_info_after_reival(&revival);
  EXPECT_EQ(data.id(), 7005);
  EXPECT_FALSE(data.set_base_info_after_reival(nullptr));
}

// The first row is accepted; each later row spoils one field of it, so a refusal can be traced to
// that field by the case name.
TEST(unit_data_test, only_valid_skill_records_take_a_slot) {
  struct skill_case {
    const char* name;
    skill index;
    float ratio;
    float probability;
    target target_type;
    bool stored;
  };
  const std::vector<skill_case> cases = {
      {"all four set", skill::BLIZZARD, 0.5f, 1.0f, target::ONE, true},
      {"no skill", skill::NONE, 0.5f, 1.0f, target::ONE, false},
      {"ratio 0", skill::BLIZZARD, 0.0f, 1.0f, target::ONE, false},
      {"probability 0", skill::BLIZZARD, 0.5f, 0.0f, target::ONE, false},
      {"no target kind", skill::BLIZZARD, 0.5f, 1.0f, target::NONE, false},
  };
  for (const skill_case& c : cases) {
    // A new record for each row: with a shared one, the skill stored by the first row would still
    // sit in slot 0 and hide the refusals after it.
    ns_unit::unit_data data;
    auto record = std::make_shared<ns_unit::unit_skill_data>();
    record->set_index(c.index);
    record->set_ratio(c.ratio);
    record->set_probability(c.probability);
    record->set_target_type(c.target_type);
    EXPECT_EQ(data.add_skill_data(0, record), c.stored) << c.name;
    // The return value alone is not enough: a refused record must also leave the slot empty.
    EXPECT_EQ(data.get_skill_data(0) != nullptr, c.stored) << c.name;
  }
  ns_unit::unit_data data;
  EXPECT_FALSE(data.add_skill_data(0, nullptr));
  // A negative slot is refused even with a valid record, since lookups read a negative slot as the
  // selected one.
  EXPECT_FALSE(data.add_skill_data(-1, valid_skill()));
}

TEST(unit_data_test, slots_keep_the_order_they_were_first_stored_in) {
  ns_unit::unit_data data;
  const auto first = valid_skill(skill::SHOCK);
  ASSERT_TRUE(data.add_skill_data(2, first));
  ASSERT_TRUE(data.add_skill_data(0, valid_skill(skill::THUNDER)));
  const auto replacement = valid_skill(skill::SONATA);
  // Slot 2 is stored a second time. The record is replaced, but the index list neither gains a
  // second 2 nor moves the first, so it stays {2, 0}.
  ASSERT_TRUE(data.add_skill_data(2, replacement));
  EXPECT_EQ(*data.skill_data_items_index_list(), (std::vector<int>{2, 0}));
  EXPECT_EQ(data.get_skill_data(2), replacement);
  // A negative slot asks for the selected one.
  EXPECT_EQ(data.get_skill_data(-1), nullptr);
  data.set_select_skill_slot(0);
  EXPECT_EQ(data.get_skill_data(-1)->index(), skill::THUNDER);
  EXPECT_EQ(data.select_skill_data()->index(), skill::THUNDER);
  // Slot 1 was never filled. Selecting it drops the earlier choice of slot 0, and the lookup gives
  // null, so callers must check the result.
  data.set_select_skill_slot(1);
  EXPECT_EQ(data.get_skill_data(-1), nullptr);
  // By skill and element, compared exactly.
  EXPECT_EQ(data.get_skill_data(skill::SONATA, property::NONE), replacement);
  EXPECT_EQ(data.get_skill_data(skill::SONATA, property::FIRE), nullptr);
  // The change is made through the test's own pointer and the next search sees it: the search
  // reads the stored record's current fields, not a key taken when it was added.
  replacement->set_property(property::FIRE);
  EXPECT_EQ(data.get_skill_data(skill::SONATA, property::FIRE), replacement);
  // SHOCK was in slot 2 until SONATA replaced it, so no trace of it may be found.
  EXPECT_EQ(data.get_skill_data(skill::SHOCK, property::NONE), nullptr);
}

TEST(unit_data_test, the_table_stats_give_facing_range_position_bullets_and_the_own_skill) {
  ns_unit::unit_base_stat base;
  base.set_default_dir(unit_enum::dir::LEFT);
  base.set_range_type(unit_enum::range_type::LONG);
  base.set_pos_type(unit_enum::pos_type::SKY);
  // Two different values in a known order, so that the check on entry 1 also shows the order is
  // kept.
  base.push_bullet_info(static_cast<bullet>(4));
  base.push_bullet_info(static_cast<bullet>(5));
  base.set_skill_index(skill::POISON);
  base.set_skill_ratio(0.2f);
  base.set_skill_probability(0.5f);
  base.set_skill_cooltime(10.0f);
  base.set_skill_target_type(target::ONE);
  ns_unit::unit_data data;
  // A leftover skill in slot 3. The index list reads {0} after the call, which shows that the
  // table stats clear the old slots before the own skill goes into slot 0.
  data.add_skill_data(3, valid_skill());
  ASSERT_TRUE(data.set_base_stat_info(&base, 2));
  EXPECT_EQ(data.default_dir(), unit_enum::dir::LEFT);
  EXPECT_EQ(data.range_type(), unit_enum::range_type::LONG);
  EXPECT_EQ(data.pos_type(), unit_enum::pos_type::SKY);
  EXPECT_EQ(data.unit_sub_type(), 2);
  ASSERT_EQ(data.bullet_info_list()->size(), 2u);
  EXPECT_EQ((*data.bullet_info_list())[1].bullet_index(), static_cast<bullet>(5));
  EXPECT_EQ(*data.skill_data_items_index_list(), (std::vector<int>{0}));
  const auto own = data.get_skill_data(0);
  EXPECT_EQ(own->index(), skill::POISON);
  EXPECT_FLOAT_EQ(own->cooltime(), 10.0f);
  EXPECT_EQ(own->property(), property::NONE);
  EXPECT_EQ(own->mp(), -1);
  // A row without a valid skill still fills the rest, and the unit has no slot 0.
  ns_unit::unit_base_stat plain;
  // The same record is filled again from a row with nothing set. The skill and the two bullets of
  // the first row must not survive, and the facing goes from LEFT to the row's default, RIGHT.
  EXPECT_TRUE(data.set_base_stat_info(&plain, -1));
  EXPECT_TRUE(data.skill_data_items_index_list()->empty());
  EXPECT_TRUE(data.bullet_info_list()->empty());
  EXPECT_EQ(data.default_dir(), unit_enum::dir::RIGHT);
  EXPECT_FALSE(data.set_base_stat_info(nullptr, -1));
}

// Each setter replaces the whole list, and its return value does not tell whether the list
// changed: empty and null input both return false and still clear it.
TEST(unit_data_test, the_bullet_list_never_holds_none) {
  ns_unit::unit_data data;
  const ns_unit::unit_data::bullet_list empty;
  const ns_unit::unit_data::bullet_list with_none = {ns_unit::unit_bullet_info(bullet::NONE),
                                                     ns_unit::unit_bullet_info(bullet::MOLOCH)};
  // Two entries go in and one comes out: NONE is skipped and MOLOCH moves up to place 0.
  EXPECT_TRUE(data.set_bullet_info(&with_none));
  ASSERT_EQ(data.bullet_info_list()->size(), 1u);
  EXPECT_EQ((*data.bullet_info_list())[0].bullet_index(), bullet::MOLOCH);
  EXPECT_FALSE(data.set_bullet_info(&empty));
  EXPECT_TRUE(data.bullet_info_list()->empty());
  EXPECT_FALSE(data.add_bullet_info(bullet::NONE));
  // Puts an entry back so that the null call below has something to clear.
  EXPECT_TRUE(data.add_bullet_info(bullet::MOLOCH));
  EXPECT_FALSE(data.set_bullet_info(nullptr));
  EXPECT_TRUE(data.bullet_info_list()->empty());
}

TEST(unit_data_test, damage_over_time_sources_by_cooldown_id) {
  ns_unit::unit_data data;
  const auto a = dps(buff::POISON);
  EXPECT_TRUE(data.add_hurt_dps_item(5, a));
  // An id in use is refused and the first source stays. To replace a source, remove its id first.
  EXPECT_FALSE(data.add_hurt_dps_item(5, dps(buff::POISON)));
  EXPECT_EQ(data.get_hurt_dps_item(5), a);
  EXPECT_FALSE(data.add_hurt_dps_item(6, nullptr));
  EXPECT_TRUE(data.add_hurt_dps_item(6, dps(buff::BLEEDING)));
  // A source without a buff kind is stored, yet counting by NONE gives 0 further down.
  EXPECT_TRUE(data.add_hurt_dps_item(7, dps(buff::NONE)));
  // A negative id stores the source where only the resets reach it.
  EXPECT_TRUE(data.add_hurt_dps_item(-3, dps(buff::POISON)));
  EXPECT_EQ(data.get_hurt_dps_item(-3), nullptr);
  EXPECT_FALSE(data.remove_hurt_dps_item(-3));
  // Three POISON sources were offered, but the count is 1: the duplicate on id 5 was refused and
  // the one under -3 is not counted.
  EXPECT_EQ(data.get_count_hurt_dps_item(buff::POISON), 1);
  EXPECT_EQ(data.get_count_hurt_dps_item(buff::BLEEDING), 1);
  EXPECT_EQ(data.get_count_hurt_dps_item(buff::NONE), 0);
  EXPECT_TRUE(data.remove_hurt_dps_item(5));
  EXPECT_FALSE(data.remove_hurt_dps_item(5));
  EXPECT_EQ(data.get_count_hurt_dps_item(buff::POISON), 0);
  EXPECT_TRUE(data.reset_hurt_dps_items());
  EXPECT_EQ(data.get_hurt_dps_item(6), nullptr);
  EXPECT_TRUE(data.add_hurt_dps_item(-3, dps(buff::POISON)));  // gone with the reset
}

// One facing and what is expected of it. In each row left and right add up to width, for example
// 1.0 + 2.0 = 3.0.
struct width_case {
  const char* name;
  bool has_left;
  bool is_flip;
  float width;
  float left;
  float right;
};

TEST(unit_data_test, the_body_widths_follow_the_facing_and_the_left_part) {
  const std::vector<width_case> cases = {
      {"no left part: halves", false, false, 3.0f, 1.5f, 1.5f},
      {"left part", true, false, 3.0f, 1.0f, 2.0f},
      {"flipped, no left part", false, true, 2.0f, 1.0f, 1.0f},
      {"flipped left part", true, true, 2.0f, 0.5f, 1.5f},
  };
  for (const width_case& c : cases) {
    ns_unit::unit_data data;
    // The two facings differ in both size numbers, 3 by 2 against 2 by 4, so reading the wrong one
    // shows in the width and in the height.
    data.set_rect(ns_rect::rect_center(0.0f, 1.0f, 3.0f, 2.0f));
    data.set_rect_flip(ns_rect::rect_center(0.0f, 1.0f, 2.0f, 4.0f));
    if (c.has_left) {
      // With a left part the right side gets the rest: 3.0 - 1.0 = 2.0, and flipped 2.0 - 0.5 =
      // 1.5. Without one, the body is split in the middle.
      data.set_rect_left(ns_rect::rect_center(-0.5f, 1.0f, 1.0f, 2.0f));
      data.set_rect_left_flip(ns_rect::rect_center(-0.25f, 1.0f, 0.5f, 2.0f));
    }
    data.set_is_flip(c.is_flip);
    EXPECT_FLOAT_EQ(data.rect_width(), c.width) << c.name;
    // Half of the whole width, whatever the left part is. In the second row it is 1.5 while the
    // left side is 1.0, so the two are not interchangeable.
    EXPECT_FLOAT_EQ(data.rect_width_half(), c.width * 0.5f) << c.name;
    EXPECT_FLOAT_EQ(data.rect_height(), c.is_flip ? 4.0f : 2.0f) << c.name;
    EXPECT_FLOAT_EQ(data.rect_width_left(), c.left) << c.name;
    EXPECT_FLOAT_EQ(data.rect_width_right(), c.right) << c.name;
  }
  ns_unit::unit_data none;
  EXPECT_FLOAT_EQ(none.rect_width(), 0.0f);
  EXPECT_FLOAT_EQ(none.rect_width_left(), 0.0f);
  EXPECT_FLOAT_EQ(none.rect_width_right(), 0.0f);
  // The hit rect is set for the unflipped facing alone. Once flipped, the lookup comes back unset
  // and does not fall back to it.
  none.set_rect_hit(ns_rect::rect_center(0.0f, 0.5f, 1.0f, 1.0f));
  none.set_is_flip(true);
  EXPECT_FALSE(none.rect_hit_using_flip());
}

TEST(unit_data_test, reset_clears_the_battle_and_dispose_everything) {
  ns_unit::unit_data data;
  // Kept by the test, because the use counts are read through this pointer after the reset.
  const auto record = valid_skill();
  record->set_use_count(3);
  record->set_use_count_max(5);
  data.add_skill_data(0, record);
  data.add_bullet_info(bullet::MOLOCH);
  data.add_hurt_dps_item(1, dps(buff::POISON));
  data.set_name_info("slime", 4);
  data.set_lv_info(8, 2);
  data.set_rect(ns_rect::rect_center(0.0f, 1.0f, 1.0f, 2.0f));
  data.set_target_id(7003);
  data.set_range(1.5f);
  data.set_did_move_real(true);
  data.set_is_enable_dead_list(true);
  data.set_find_target_first_reset_count(4);
  data.set_property(property::FIRE, property::WATER);
  data.set_basic_state(unit_enum::state_type::MOVE);
  data.set_dead_reason(unit_enum::dead_reason::TRANSFORM);
  // Reset ends one battle but keeps what the unit is: name, level, body rect, bullets and skill
  // slots stay, while target, range, elements and damage sources go. The basic state and the dead
  // reason stay too, so a caller that needs them fresh must set them itself.
  ASSERT_TRUE(data.reset());
  EXPECT_EQ(data.target_id(), -1);
  EXPECT_EQ(data.get_hurt_dps_item(1), nullptr);
  EXPECT_EQ(record->use_count(), 0);
  EXPECT_EQ(record->use_count_max(), -1);
  // The same record is still in its slot; the reset touched its counts and did not take it out.
  EXPECT_EQ(data.get_skill_data(0), record);
  EXPECT_FALSE(data.did_move_real());
  EXPECT_FALSE(data.is_enable_dead_list());
  EXPECT_EQ(data.find_target_first_reset_count(), 0);
  EXPECT_FLOAT_EQ(data.range(), 0.0f);
  EXPECT_EQ(data.property_attack(), property::NONE);
  EXPECT_EQ(data.property_defense(), property::NONE);
  EXPECT_EQ(data.name(), "slime");
  EXPECT_EQ(data.lv(), 8);
  EXPECT_TRUE(data.rect());
  EXPECT_EQ(data.bullet_info_list()->size(), 1u);
  EXPECT_EQ(data.basic_state(), unit_enum::state_type::MOVE);
  EXPECT_EQ(data.dead_reason(), unit_enum::dead_reason::TRANSFORM);

  // Set after the reset, so the check further down depends on dispose alone.
  data.set_is_attack_force(true);
  data.dispose();
  EXPECT_EQ(data.get_skill_data(0), nullptr);
  // Null now, not empty as on a new record, so these pointers must be checked before they are
  // followed.
  EXPECT_EQ(data.skill_data_items_index_list(), nullptr);
  EXPECT_EQ(data.bullet_info_list(), nullptr);
  // A record that would be admitted before is refused now: nothing can be stored after dispose.
  EXPECT_FALSE(data.add_skill_data(0, valid_skill()));
  EXPECT_FALSE(data.add_hurt_dps_item(1, dps(buff::POISON)));
  EXPECT_FALSE(data.reset_skill_data());
  EXPECT_FALSE(data.rect());
  EXPECT_TRUE(data.name().empty());
  EXPECT_EQ(data.lv(), 0);
  EXPECT_EQ(data.name_sub_type(), 0);
  EXPECT_EQ(data.basic_state(), unit_enum::state_type::NONE);
  EXPECT_FALSE(data.is_attack_force());
  data.dispose();  // twice is harmless
  // The whole reset still returns true on a disposed record, although reset_skill_data() on its
  // own returned false.
  EXPECT_TRUE(data.reset());
}

TEST(unit_data_test, skill_records_reset_and_count_their_uses) {
  ns_unit::unit_skill_data record;
  // A new record has ratio -1, a reset one has 0. Code that looks for an unset ratio must expect
  // both.
  EXPECT_FLOAT_EQ(record.ratio(), -1.0f);
  EXPECT_EQ(record.use_count(), 0);
  EXPECT_FALSE(record.is_valid());
  // No maximum has been set yet, and the record counts as having uses left.
  EXPECT_TRUE(record.has_enough_skill_count());
  record.set_use_count_max(2);
  record.set_use_count(1);
  EXPECT_TRUE(record.has_enough_skill_count());
  // The count must stay below the maximum: 1 of 2 leaves a use, 2 of 2 leaves none.
  record.set_use_count(2);
  EXPECT_FALSE(record.has_enough_skill_count());
  record.set_cooltime(4.0f);
  EXPECT_TRUE(record.reset());
  EXPECT_FLOAT_EQ(record.ratio(), 0.0f);
  EXPECT_FLOAT_EQ(record.probability(), 0.0f);
  EXPECT_FLOAT_EQ(record.cooltime(), -1.0f);
  EXPECT_EQ(record.use_count_max(), -1);
  // A hero skill's numbers; an owned skill whose numbers are not worked out gives none.
  const ns_skill_hero::skill_hero_info owned(ns_skill_hero::skill_hero_enum::index::SONATA);
  // The result is a record, not null, and it carries the hero index. Its own index stays NONE and
  // its ratio 0, so is_valid() is what tells that it cannot be used.
  const auto from_owned = owned.make_unit_skill_data();
  EXPECT_EQ(from_owned->skill_hero_index(), ns_skill_hero::skill_hero_enum::index::SONATA);
  EXPECT_EQ(from_owned->index(), skill::NONE);
  EXPECT_FLOAT_EQ(from_owned->ratio(), 0.0f);
  EXPECT_FALSE(from_owned->is_valid());
}

}  // namespace
