// The hero's brain serves the hero's stats, abilities, cooldowns and HP/MP from its roster
// entry's play data, so that a hero actor made anew carries on where the last one stood.
#include "src/model/battle/unit/hero/brain.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/model/battle/objects/cooltime/cooltime.h"
#include "src/model/battle/rules/stat/unit_play_stat.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using number = lib_infinity_number::infinity_number;

// A hero actor as the hero kind makes it: with the hero's brain.
class test_hero : public test_unit {
 public:
  bool init_brain() override {
    if (!brain()) make_brain<ns_unit::hero::brain>();
    return true;
  }
};

class hero_brain_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    play_data_ = ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO)->play_data();
  }
  test_hero* make_hero(team in_team = team::MY_TEAM, int in_id = 1) {
    test_hero* u = make_unit_object<test_hero>("hero_" + std::to_string(in_id), kind::HERO);
    auto make = std::make_shared<ns_unit::unit_make_data>(kind::HERO, in_id, 0, 1, 0, in_team,
                                                          ns_unit::unit_enum::make_type::NORMAL, -1, 0.0f);
    EXPECT_TRUE(u->init(make, false));
    return u;
  }
  static ns_unit::hero::brain* brain_of(ns_unit::unit* in_unit) {
    return dynamic_cast<ns_unit::hero::brain*>(in_unit->brain());
  }

  std::shared_ptr<ns_unit::hero::hero_play_data> play_data_;
};

TEST_F(hero_brain_test, the_hero_actor_works_on_its_roster_entrys_play_data) {
  test_hero* first = make_hero();
  ASSERT_NE(brain_of(first), nullptr);
  EXPECT_EQ(brain_of(first)->play_data(), play_data_);
  EXPECT_EQ(first->stat(), play_data_->stat());
  EXPECT_EQ(first->ability_data(), play_data_->ability_data());
  EXPECT_EQ(first->brain()->cooltime(), play_data_->cooltime());
  EXPECT_EQ(first->brain()->play_stat(), play_data_->play_stat());
  ASSERT_TRUE(first->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  const number blow(25.0f);
  ASSERT_TRUE(first->sub_hp(&blow));
  ASSERT_GE(first->add_cooltime(cool::BUFF_DEF_ADD, 9.0f, true, true, false, false, true), 0);
  EXPECT_EQ(play_data_->cooltime()->event_cooltime_end.count(), 1);

  // The actor is made anew (a transform): the new one carries on.
  first->game_obj().destroy();
  EXPECT_EQ(play_data_->cooltime()->event_cooltime_end.count(), 0);
  test_hero* second = make_hero(team::MY_TEAM, 2);
  EXPECT_TRUE(second->is_exist_cooltime(cool::BUFF_DEF_ADD));
  EXPECT_FLOAT_EQ(static_cast<float>(second->hp()->real_value().to_double()), 75.0f);
  EXPECT_EQ(play_data_->cooltime()->event_cooltime_end.count(), 1);
}

TEST_F(hero_brain_test, a_dead_hero_lets_go_of_the_play_data_and_stops_listening_to_it) {
  test_hero* u = make_hero();
  ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  ASSERT_TRUE(u->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_EQ(brain_of(u)->play_data(), nullptr);
  EXPECT_EQ(u->stat(), nullptr);
  EXPECT_TRUE(u->is_dead());
  EXPECT_EQ(u->current_state_type(), state::DEAD);
  // The roster keeps the play data, and the destroyed actor no longer listens to its cooldowns.
  ASSERT_NE(play_data_->cooltime(), nullptr);
  u->game_obj().destroy();
  frames(1);
  EXPECT_EQ(play_data_->cooltime()->event_cooltime_end.count(), 0);
  ASSERT_GE(play_data_->cooltime()->add_item(cool::TWINKLE, 0.1f, false, true, false, false, true), 0);
  EXPECT_TRUE(play_data_->cooltime()->update(1.0f, cool::NONE, false));
}

TEST_F(hero_brain_test, the_third_side_has_its_own_play_data_and_an_unowned_hero_has_none) {
  test_hero* other = make_hero(team::OTHER_TEAM, 2001);
  ASSERT_NE(brain_of(other)->play_data(), nullptr);
  EXPECT_NE(brain_of(other)->play_data(), play_data_);
  test_hero* stranger = make_hero(team::ENEMY_TEAM, 1001);  // the opponent owns no hero
  EXPECT_EQ(brain_of(stranger)->play_data(), nullptr);
  EXPECT_EQ(stranger->stat(), nullptr);
  EXPECT_TRUE(stranger->is_dead());
  EXPECT_FALSE(stranger->reset(true, ns_unit::unit_enum::make_type::NORMAL));
}

}  // namespace
