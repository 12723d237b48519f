// The summoning and transforming skill slots: which slot a summon or transform skill gets, the
// summon count rules (replace or add up to the maximum, none at a maximum of 0, a spent skill),
// records built with the monster summon rules one frame after the skill with a delay, the ghost
// slot that summons nothing, and a transform whose owner dies ten frames after its summon.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/skill/unit_skill_make_ghost.h"
#include "src/model/battle/rules/skill/unit_skill_make_monster.h"
#include "src/model/battle/rules/skill/unit_skill_transform.h"
#include "src/model/battle/rules/skill/unit_skill_transform_boss.h"
#include "src/model/battle/rules/skill/util_skill_make.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/monster/monster.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/model/battle/unit/unit_templates.h"

namespace {

using skill = ns_skill::skill_enum::index;
using make_type = ns_unit::unit_enum::make_type;
using midx = ns_unit::monster::monster_enum::index;

// A monster-summoning slot as a kind builds one: skeletons by the monster summon rules, with the
// summoner's stats, as many as one use allows; it keeps what it handed on to be made.
class skeleton_summon : public ns_unit::unit_skill_make_monster {
 public:
  skeleton_summon(ns_unit::unit* in_owner, int in_max, int in_one_time, bool in_need_delay)
      : unit_skill_make_monster(in_owner, skill::MAKE_GHOST, midx::SKELETON, in_max, in_one_time, in_need_delay) {}
  std::shared_ptr<ns_unit::unit_make_data> make_data(const obj_list& in_infos) override {
    return ns_unit::monster::monster_mgr::instance().make_data_using_summon(
        monster_index(), owner(), unit_list(), 0.0f, 0.0f, 30.0f, true, in_infos, make_type());
  }
  bool make_obj() override { return make_obj_internal(max_count_one_time(), nullptr); }
  void onMakeUnit(const obj_list& in_list) override {
    handed.push_back(in_list);
    unit_skill_make_monster::onMakeUnit(in_list);
  }
  std::vector<obj_list> handed;
};

// A transform made of a summoning slot.
class test_transform : public ns_unit::unit_skill_transform {
 public:
  test_transform(ns_unit::unit* in_owner, std::shared_ptr<ns_unit::unit_skill_make_obj> in_make_obj)
      : unit_skill_transform(in_owner, skill::MAKE_GHOST, std::move(in_make_obj), false) {}
};

std::shared_ptr<ns_unit::unit_skill_data> entry_of(skill in_skill) {
  auto data = std::make_shared<ns_unit::unit_skill_data>();
  data->set_index(in_skill);
  data->set_ratio(1.0f);
  data->set_probability(1.0f);
  data->set_cooltime(5.0f);
  data->set_duration(12.0f);
  data->set_target_type(ns_skill::skill_enum::target_type::MYSELF);
  return data;
}

class unit_skill_make_obj_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_skill::local_active_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_passive_data::instance().load_data());
    // The sample skill table with a row for the boss transform.
    auto text = engine::resources::load_text("data/skill");
    ASSERT_TRUE(text);
    nlohmann::json table = nlohmann::json::parse(*text);
    table["infos"][static_cast<int>(skill::TRANSFORM_BOSS)] =
        nlohmann::json{{"i", static_cast<int>(skill::TRANSFORM_BOSS)}, {"n", "SKILL_NAME_TRANSFORM_BOSS"}, {"u_t", 0},
                       {"u_t_i", 24}};
    engine::resources::add_text("data/skill", table.dump());
    ASSERT_TRUE(ns_skill::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
    add_unit_template<ns_unit::monster::monster>("prefab/unit/monster/normal/sample_monster", true);
  }
  void TearDown() override {
    ns_unit::unit_pool::instance().dispose();
    engine::resources::remove_text("data/skill");
    ns_skill::local_data::instance().dispose();
    ns_skill::local_active_data::instance().dispose();
    ns_skill::local_passive_data::instance().dispose();
    unit_fixture::TearDown();
  }
  // An enemy summoner at (2, 1) holding the summon skill, with the side's monster list.
  test_unit* summoner() {
    list_ = install_unit_list<ns_unit::monster::enemy_monster_list>();
    next_skills_ = {{0, entry_of(skill::MAKE_GHOST)}};
    test_unit* u = make_ready(team::ENEMY_TEAM, 7900, kind::MONSTER, 2.0f);
    u->set_y(1.0f);
    return u;
  }
  // The handed records made into units by the side's list.
  void make_handed(const skeleton_summon& in_slot) {
    for (const obj_list& item : in_slot.handed) {
      const auto record = std::any_cast<std::shared_ptr<ns_unit::unit_make_data>>((*item)[1]);
      ASSERT_NE(list_->make_item(record, true, true, record->make_type()), nullptr);
    }
  }
  ns_unit::monster::enemy_monster_list* list_ = nullptr;
};

TEST_F(unit_skill_make_obj_test, summon_and_transform_skills_get_their_slot_kinds) {
  enter_battle();
  test_unit* owner = summoner();
  const auto& maker = ns_unit::util_skill_make::instance();
  auto ghost = maker.make_unit_skill(owner, skill::MAKE_GHOST, ns_property::property_enum::index::NONE, true);
  auto boss = maker.make_unit_skill(owner, skill::TRANSFORM_BOSS, ns_property::property_enum::index::NONE, false);
  auto* ghost_slot = dynamic_cast<ns_unit::unit_skill_make_ghost*>(ghost.get());
  auto* boss_slot = dynamic_cast<ns_unit::unit_skill_transform_boss*>(boss.get());
  ASSERT_TRUE(ghost_slot && boss_slot);
  EXPECT_TRUE(ghost_slot->need_delay());
  EXPECT_EQ(ghost_slot->max_count(), 2);
  EXPECT_TRUE(ghost_slot->is_remove_exist_units_when_use());
  EXPECT_EQ(ghost_slot->property(), ns_property::property_enum::index::NONE);
  EXPECT_FALSE(boss_slot->need_delay());
  EXPECT_EQ(boss_slot->make_obj_slot(), nullptr);

  // The ghost has no game-object record to make: usable, but nothing comes of it; the boss
  // transform has no summoning slot: it refuses and the boss lives on.
  EXPECT_TRUE(ghost_slot->is_enable_use());
  EXPECT_EQ(ghost_slot->make_data(nullptr), nullptr);
  EXPECT_FALSE(ghost_slot->make_obj());
  EXPECT_FALSE(boss_slot->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
  step({owner}, 12);
  EXPECT_FALSE(owner->is_dead());
  // A spent skill leaves the ghost usable.
  owner->data()->get_skill_data(0)->set_use_count(1);
  owner->data()->get_skill_data(0)->set_use_count_max(1);
  EXPECT_TRUE(ghost_slot->is_enable_use());
  ghost->dispose();
  boss->dispose();
}

TEST_F(unit_skill_make_obj_test, a_summon_adds_up_to_its_maximum_with_the_summoners_records) {
  enter_battle();
  test_unit* owner = summoner();
  auto slot = std::make_shared<skeleton_summon>(owner, 3, 1, false);
  EXPECT_FALSE(slot->is_remove_exist_units_when_use());
  EXPECT_TRUE(slot->is_enable_use());
  ASSERT_TRUE(slot->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
  ASSERT_EQ(slot->handed.size(), 1u);
  const obj_list& first = slot->handed[0];
  EXPECT_EQ(std::any_cast<ns_unit::unit_list_abstract*>((*first)[0]), list_);
  const auto record = std::dynamic_pointer_cast<ns_unit::monster::monster_make_data>(
      std::any_cast<std::shared_ptr<ns_unit::unit_make_data>>((*first)[1]));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->index(), static_cast<int>(midx::SKELETON));
  EXPECT_EQ(record->maker_id(), 7900);
  EXPECT_EQ(record->make_type(), make_type::SUMMON_USING_SKILL);
  EXPECT_EQ(record->live_duration(), 30.0f);
  ASSERT_NE(record->stat(), nullptr);
  EXPECT_FLOAT_EQ(std::any_cast<float>((*first)[2]), 0.0f);
  EXPECT_FLOAT_EQ(std::any_cast<float>((*first)[3]), ns_unit::unit_mgr::new_pos_y_when_summon(1.0f, 0));

  // The summons that stand count against the maximum.
  slot->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE);
  slot->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE);
  make_handed(*slot);
  EXPECT_EQ(slot->current_count(), 3);
  EXPECT_FALSE(slot->is_enable_use());
  // A spent skill is not usable either.
  ns_unit::unit_skill_data& entry = *owner->data()->get_skill_data(0);
  entry.set_use_count_max(1);
  entry.set_use_count(1);
  EXPECT_FALSE(std::make_shared<skeleton_summon>(owner, 5, 1, false)->is_enable_use());
}

TEST_F(unit_skill_make_obj_test, a_summon_of_the_whole_maximum_replaces_the_earlier_ones) {
  enter_battle();
  test_unit* owner = summoner();
  auto slot = std::make_shared<skeleton_summon>(owner, 2, 2, false);
  EXPECT_TRUE(slot->is_remove_exist_units_when_use());
  ASSERT_TRUE(slot->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
  ASSERT_EQ(slot->handed.size(), 2u);
  // The two stand beside the summoner, one below and one above.
  EXPECT_NE(std::any_cast<float>((*slot->handed[0])[3]), std::any_cast<float>((*slot->handed[1])[3]));
  make_handed(*slot);
  EXPECT_EQ(slot->current_count(), 2);
  EXPECT_FALSE(slot->is_enable_use());
  slot->handed.clear();
  ASSERT_TRUE(slot->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
  EXPECT_EQ(slot->current_count(), 0);  // the earlier two died first
  EXPECT_EQ(slot->handed.size(), 2u);

  // A maximum of 0 refuses.
  auto none = std::make_shared<skeleton_summon>(owner, 0, 1, false);
  EXPECT_FALSE(none->is_enable_use());
  EXPECT_FALSE(none->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
  EXPECT_TRUE(none->handed.empty());
}

TEST_F(unit_skill_make_obj_test, a_delayed_summon_makes_next_frame_and_a_dropped_slot_makes_nothing) {
  enter_battle();
  test_unit* owner = summoner();
  auto slot = std::make_shared<skeleton_summon>(owner, 3, 1, true);
  EXPECT_TRUE(slot->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
  EXPECT_TRUE(slot->handed.empty());
  frames(2);
  EXPECT_EQ(slot->handed.size(), 1u);
  // A slot disposed and dropped before its frame comes makes nothing (and nothing breaks).
  auto dropped = std::make_shared<skeleton_summon>(owner, 3, 1, true);
  EXPECT_TRUE(dropped->use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
  dropped->dispose();
  dropped.reset();
  frames(2);
}

TEST_F(unit_skill_make_obj_test, a_transform_summons_and_its_owner_dies_ten_frames_later) {
  enter_battle();
  test_unit* owner = summoner();
  auto summon = std::make_shared<skeleton_summon>(owner, 1, 1, false);
  test_transform transform(owner, summon);
  EXPECT_TRUE(transform.use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
  EXPECT_EQ(summon->handed.size(), 1u);
  frames(9);
  EXPECT_FALSE(owner->is_dead());
  frames(2);
  EXPECT_TRUE(owner->is_dead());
  // The owner is gone: no second transform.
  transform.dispose();
  EXPECT_FALSE(transform.use_skill({}, false, nullptr, ns_skill::skill_enum::target_type::NONE));
}

}  // namespace
