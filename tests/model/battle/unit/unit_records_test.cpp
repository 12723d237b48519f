// The records that carry a unit into the battle and out of it (make, revival, death notice),
// damage-over-time sources, summons and attack targets; those that name a unit let go of it
// once it is destroyed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/box_collider_2d.h"
#include <type_traits>

#include "src/model/battle/unit/bridge_data.h"
#include "src/model/battle/unit/deco_scene.h"
#include "src/model/battle/unit/find_target_dest_data.h"
#include "src/model/battle/unit/hurt_dps_data.h"
#include "src/model/battle/unit/unit_dead_data.h"
#include "src/model/battle/unit/unit_deal_data.h"
#include "src/model/battle/unit/unit_inventory_data.h"
#include "src/model/battle/unit/unit_pos.h"
#include "src/model/battle/unit/unit_reserve_data.h"
#include "src/model/battle/unit/unit_revival_data.h"
#include "src/model/battle/unit/unit_skill_info.h"
#include "src/model/battle/unit/unit_styling_info.h"
#include "src/model/battle/unit/unit_summon_data.h"
#include "src/model/battle/unit/unit_target_data.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using ns_unit::unit_enum;
using team = ns_team::team_enum::team_type;
using number = lib_infinity_number::infinity_number;

// The class adds no members, so the state the tests share and its set-up come from battle_fixture;
// it gives this group its own suite name.
class unit_records_test : public battle_fixture {};

TEST_F(unit_records_test, a_revival_snapshot_of_no_unit_is_not_valid) {
  // A ratio of 1.0 is passed in, yet hp_ratio() must read 0 below: with no unit to copy, the given
  // ratio is not kept either.
  const ns_unit::unit_revival_data none(nullptr, 1.0f);
  EXPECT_EQ(none.team(), team::NONE);
  EXPECT_EQ(none.unit_type(), unit_enum::unit_type::NONE);
  EXPECT_EQ(none.unit_index(), -1);
  // Missing ids, indices and levels read -1 and not 0, because 0 is a usable row index.
  EXPECT_EQ(none.unit_id(), -1);
  EXPECT_EQ(none.maker_id(), -1);
  EXPECT_EQ(none.make_type(), unit_enum::make_type::NONE);
  EXPECT_EQ(none.lv(), -1);
  EXPECT_EQ(none.awakening_lv(), -1);
  EXPECT_FLOAT_EQ(none.pos().x, 0.0f);
  EXPECT_FLOAT_EQ(none.hp_ratio(), 0.0f);
  EXPECT_FALSE(none.is_valid());
}

TEST_F(unit_records_test, a_revival_snapshot_copies_the_unit_where_it_stands) {
  // The numbers after the id are the body's width and height (1 x 2) and then where it stands, (4,
  // -2), which the snapshot must report.
  ns_unit::unit* u = make_unit(team::MY_TEAM, 3001, 1.0f, 2.0f, 4.0f, -2.0f);
  const ns_unit::unit_revival_data revival(u, 1.0f);
  EXPECT_TRUE(revival.is_valid());
  EXPECT_EQ(revival.team(), team::MY_TEAM);
  EXPECT_EQ(revival.unit_type(), unit_enum::unit_type::SOLDIER);
  EXPECT_EQ(revival.unit_id(), 3001);
  EXPECT_EQ(revival.lv(), 1);
  EXPECT_EQ(revival.make_type(), unit_enum::make_type::NORMAL);
  EXPECT_FLOAT_EQ(revival.pos().x, 4.0f);
  EXPECT_FLOAT_EQ(revival.pos().y, -2.0f);
  EXPECT_FLOAT_EQ(revival.invincible_time(), 0.0f);
  // Validity needs a hit point ratio above zero, so 0.0 itself is already refused and not only the
  // negative value. Each pass starts from a fresh copy of the valid snapshot, so the ratio is the
  // one thing that can turn it invalid.
  for (float ratio : {0.0f, -0.5f}) {
    ns_unit::unit_revival_data copy = revival;
    copy.set_hp_ratio(ratio);
    EXPECT_FALSE(copy.is_valid()) << ratio;
  }
}

TEST_F(unit_records_test, make_and_death_records_hold_what_they_were_given) {
  // Index, level and awakening level are the neighbouring integers 2, 3 and 1. Being all
  // different, they would show a mix-up: awakening_lv() must give back the 1.
  const ns_unit::unit_make_data make(unit_enum::unit_type::GAME_OBJ, 9001, 2, 3, 1, team::MY_TEAM,
                                     unit_enum::make_type::SUMMON_USING_ABILITY, 1, 0.0f);
  EXPECT_EQ(make.unit_type(), unit_enum::unit_type::GAME_OBJ);
  EXPECT_EQ(make.awakening_lv(), 1);
  EXPECT_FLOAT_EQ(make.live_duration(), 0.0f);
  // The two positions share x and differ in y (2 and 3), so reading 3 from unit_center_pos() shows
  // that the second one is the centre.
  const ns_unit::unit_dead_data dead(unit_enum::unit_type::MONSTER, 4, team::ENEMY_TEAM, {1.0f, 2.0f}, {1.0f, 3.0f},
                                     7004);
  EXPECT_EQ(dead.unit_id(), 7004);
  EXPECT_FLOAT_EQ(dead.unit_center_pos().y, 3.0f);
  // The index, the number after it and the maximum count are 12, 2 and 4, so an argument stored in
  // its neighbour's field would be noticed.
  const ns_unit::unit_summon_data summon(unit_enum::unit_type::MONSTER, 12, 2, 4, true);
  EXPECT_EQ(summon.unit_type(), unit_enum::unit_type::MONSTER);
  EXPECT_EQ(summon.unit_index(), 12);
  EXPECT_EQ(summon.max_count(), 4);
  EXPECT_TRUE(summon.is_appear_forward());
  // The text is wrapped in std::string on purpose: any_cast asks for the exact stored type, and a
  // bare literal kept in a std::any would be a const char*, making the cast throw.
  const ns_unit::unit_reserve_data reserve(unit_enum::unit_type::SOLDIER, 5, 3, 0, 1, 2, std::string("extra"));
  EXPECT_EQ(std::any_cast<std::string>(reserve.additional_info()), "extra");
}

// The records that carry no field are made and copied as they are, and hold nothing.
template <class... Records>
constexpr bool all_empty = (... && (std::is_empty_v<Records> && std::is_nothrow_default_constructible_v<Records> &&
                                    std::is_trivially_copyable_v<Records>));
// This is checked while compiling: giving one of these seven records a field, a throwing default
// constructor or its own copy constructor stops the build here, before a test runs.
static_assert(all_empty<ns_unit::unit_pos, ns_unit::bridge_data, ns_unit::deco_scene, ns_unit::unit_deal_data,
                        ns_unit::unit_inventory_data, ns_unit::unit_skill_info, ns_unit::unit_styling_info>);

TEST_F(unit_records_test, a_damage_over_time_source_owns_its_attack_and_forgets_a_destroyed_maker) {
  ns_unit::unit* maker = make_unit(team::ENEMY_TEAM, 7001);
  number attack(500);
  const ns_unit::hurt_dps_data source(&attack, 0.1f, ns_buff::buff_enum::index::POISON, unit_enum::unit_type::MONSTER,
                                      3, maker);
  // The caller's number changes after the record was built from its address. The record must still
  // read 500, which holds only if it took its own copy of the value and did not keep the pointer.
  attack.add(100, true);
  EXPECT_EQ(source.attack()->real_value(), decimal(500));
  // Copying a record must duplicate the attack as well: the two pointers differ while both values
  // stay 500, so neither record depends on the other's lifetime.
  const ns_unit::hurt_dps_data copy(source);
  EXPECT_NE(copy.attack().get(), source.attack().get());
  EXPECT_EQ(copy.attack()->real_value(), decimal(500));
  EXPECT_EQ(copy.buff_index(), ns_buff::buff_enum::index::POISON);
  EXPECT_EQ(copy.unit_index(), 3);
  EXPECT_EQ(copy.get_unit(), maker);
  // Destroying the maker's game object is enough, with no frame run in between. Both records must
  // let go, so the copy follows the maker by itself and not through the source it was copied from.
  maker->game_obj().destroy();
  EXPECT_EQ(source.get_unit(), nullptr);
  EXPECT_EQ(copy.get_unit(), nullptr);
  EXPECT_FLOAT_EQ(copy.ratio(), 0.1f);  // the rest stays readable
  // The cast selects the constructor that takes another record's pointer. A null one gives an
  // empty record whose attack() is null, so code that reads the attack has to check it first.
  const ns_unit::hurt_dps_data from_none(static_cast<const ns_unit::hurt_dps_data*>(nullptr));
  EXPECT_EQ(from_none.attack(), nullptr);
  EXPECT_FLOAT_EQ(from_none.ratio(), 0.0f);
  EXPECT_EQ(from_none.buff_index(), ns_buff::buff_enum::index::NONE);
  EXPECT_EQ(from_none.unit_type(), unit_enum::unit_type::NONE);
}

TEST_F(unit_records_test, a_target_record_of_no_unit_is_empty) {
  // Every reader has to work without a unit: the box flag is false and the centre, edges and sizes
  // all read 0, with nothing looked up through the null pointer.
  const ns_unit::unit_target_data none(nullptr);
  EXPECT_FALSE(none.is_valid());
  EXPECT_FALSE(none.hit_rect());
  EXPECT_FLOAT_EQ(none.center().x, 0.0f);
  EXPECT_FLOAT_EQ(none.center().y, 0.0f);
  for (float v : {none.left(), none.right(), none.top(), none.bottom(), none.width(), none.height()}) {
    EXPECT_FLOAT_EQ(v, 0.0f);
  }
}

TEST_F(unit_records_test, a_target_record_keeps_the_hit_box_as_it_was_picked) {
  // A soldier has no hit box: it is hit on its body, 1 x 2 on its feet at (5, -2).
  ns_unit::unit* u = make_unit(team::ENEMY_TEAM, 4001, 1.0f, 2.0f, 5.0f, -2.0f);
  ns_unit::unit_target_data target(u);
  ASSERT_TRUE(target.is_valid());
  EXPECT_EQ(target.get_unit(), u);
  // The feet are at (5, -2) and the body is 1 wide, so the sides are 5 - 0.5 and 5 + 0.5.
  EXPECT_FLOAT_EQ(target.left(), 4.5f);
  EXPECT_FLOAT_EQ(target.right(), 5.5f);
  // Y grows upwards: the bottom is at the feet, -2, the top is -2 + 2 = 0, and the centre lies
  // halfway at -1.
  EXPECT_FLOAT_EQ(target.top(), 0.0f);
  EXPECT_FLOAT_EQ(target.bottom(), -2.0f);
  EXPECT_FLOAT_EQ(target.center().y, -1.0f);
  // The unit walks to 8 but the record still says 5, because the box was measured when the target
  // was picked. An attack aimed with it goes to the old place until init() is called again.
  u->set_x(8.0f);
  EXPECT_FLOAT_EQ(target.center().x, 5.0f);
  target.init(u);
  EXPECT_FLOAT_EQ(target.center().x, 8.0f);
  // A null unit does not wipe the measured box: the centre stays at 8 from the previous init().
  target.init(nullptr);
  EXPECT_FLOAT_EQ(target.center().x, 8.0f);
  // Destroyed: no longer valid, the snapshot still readable.
  u->game_obj().destroy();
  EXPECT_FALSE(target.is_valid());
  EXPECT_EQ(target.get_unit(), nullptr);
  EXPECT_FLOAT_EQ(target.width(), 1.0f);
  EXPECT_FLOAT_EQ(target.height(), 2.0f);
}

TEST_F(unit_records_test, a_monster_is_hit_on_its_hit_box_for_its_facing) {
  test_unit* u = make_unit_object("monster", unit_enum::unit_type::MONSTER);
  engine::game_object* obj = &u->game_obj();
  // Each box sits on a child object of its own, told apart by name, with an offset relative to the
  // unit.
  auto add_box = [obj](const char* in_name, engine::vec2 in_offset, engine::vec2 in_size) {
    engine::game_object::create(in_name, obj)->add_component<engine::box_collider_2d>(in_offset, in_size);
  };
  // This is the body box, centred on (0, 1). If it were used for the hit, the centre would read 10
  // and 1 instead of 10.5 and 1.5.
  add_box("rect", {0.0f, 1.0f}, {2.0f, 2.0f});
  add_box("rect_hit", {0.5f, 1.5f}, {1.0f, 1.0f});
  // The flipped box is 3 high where the plain one is 1. Mirroring the plain box would also give x
  // = 9.5, so only the height shows that this separate box was read.
  add_box("rect_hit_flip", {-0.5f, 1.5f}, {1.0f, 3.0f});
  ASSERT_TRUE(
      u->init(std::make_shared<ns_unit::unit_make_data>(unit_enum::unit_type::MONSTER, 7001, 0, 1, 0, team::ENEMY_TEAM,
                                                        unit_enum::make_type::NORMAL, -1, 0.0f),
              false));
  ASSERT_TRUE(u->set_rect());
  // The move comes after set_rect(), so the expected 10.5 is the new x plus the box offset of 0.5:
  // the hit box travels with the unit.
  u->set_x(10.0f);
  ns_unit::unit_target_data plain(u);
  EXPECT_FLOAT_EQ(plain.center().x, 10.5f);
  EXPECT_FLOAT_EQ(plain.center().y, 1.5f);
  u->data()->set_is_flip(true);
  ns_unit::unit_target_data flipped(u);
  EXPECT_FLOAT_EQ(flipped.center().x, 9.5f);
  EXPECT_FLOAT_EQ(flipped.height(), 3.0f);
  // A soldier's template markers for a hit box are not read.
  ns_unit::unit* soldier = make_unit(team::MY_TEAM, 3001);
  EXPECT_FALSE(soldier->data()->rect_hit());
}

TEST_F(unit_records_test, a_snapshot_measures_edges_given_the_wrong_way_round) {
  // A negative width and height put the right edge left of the left one and the top below the
  // bottom. The sizes must still come out as the distances 1 and 2, never negative.
  ns_unit::unit* u = make_unit(team::ENEMY_TEAM, 4001, -1.0f, -2.0f);
  const ns_unit::unit_target_data target(u);
  EXPECT_GT(target.width(), 0.0f);
  EXPECT_GT(target.height(), 0.0f);
  EXPECT_FLOAT_EQ(target.width(), 1.0f);
  EXPECT_FLOAT_EQ(target.height(), 2.0f);
}

TEST_F(unit_records_test, a_search_candidate_lets_go_of_a_destroyed_unit) {
  ns_unit::unit* u = make_unit(team::ENEMY_TEAM, 4001);
  ns_unit::find_target_dest_data candidate;
  // A candidate with nothing set yet has -1 hit points, which cannot be mistaken for a unit that
  // is down to 0.
  EXPECT_EQ(candidate.hp(), -1);
  candidate.set_target(u);
  candidate.set_distance_score(2.5f);
  EXPECT_EQ(candidate.target(), u);
  // Only the unit is let go of; the score of 2.5 outlives it. A search has to test target() before
  // it acts on a candidate's score.
  u->game_obj().destroy();
  EXPECT_EQ(candidate.target(), nullptr);
  EXPECT_FLOAT_EQ(candidate.distance_score(), 2.5f);
}

}  // namespace
