// The team-wide buff store's sources: asked in the fixed order of their parts whatever the order
// they were installed in (the rebuild of every part and what they give the hero itself), a part
// without its source or with a second one is an error line, and the game's registrations give
// every part its owner.
#include "src/model/battle/objects/global_buff/stat_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/main/composition_root.h"
#include "tests/support/expect_error.h"

namespace {

using part = ns_global_buff::global_buff_enum::part;
using scene = ns_scene::scene_enum::index;
using team = ns_team::team_enum::team_type;

struct call {
  int part;
  bool is_hero_ability;
  bool operator==(const call&) const = default;
};

// A source that notes each question it is asked; it gives the hero something when told to.
class noting_source : public ns_global_buff::stat_source {
 public:
  noting_source(part in_part, std::vector<call>& io_calls, bool in_gives_hero)
      : part_(in_part), calls_(io_calls), gives_hero_(in_gives_hero) {}
  part stat_part() const override { return part_; }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    EXPECT_EQ(in_scene, scene::DUNGEON_DWARF);
    EXPECT_EQ(in_team, team::MY_TEAM);
    EXPECT_TRUE(in_use_unit_id);
    calls_.push_back({static_cast<int>(part_), false});
    return true;
  }
  bool add_hero_ability(ns_ability::ability_container& io_abilities, team_type in_team,
                        int in_unit_id) const override {
    (void)io_abilities;
    EXPECT_EQ(in_team, team::ENEMY_TEAM);
    EXPECT_EQ(in_unit_id, 7);
    calls_.push_back({static_cast<int>(part_), true});
    return gives_hero_;
  }

 private:
  part part_;
  std::vector<call>& calls_;
  bool gives_hero_;
};

class stat_source_test : public ::testing::Test {
 protected:
  void SetUp() override { tenthwave::composition_root::reset_state(); }
  // The game's own sources back.
  void TearDown() override { tenthwave::composition_root::reset_state(); }
  static ns_global_buff::global_buff_mgr& store() { return ns_global_buff::global_buff_mgr::instance(); }

  // One source per part, in this order of parts.
  std::vector<ns_global_buff::stat_source*> make(const std::vector<int>& in_parts, bool in_gives_hero = false) {
    std::vector<ns_global_buff::stat_source*> out;
    for (int p : in_parts) {
      sources_.push_back(std::make_unique<noting_source>(part(p), calls, in_gives_hero && p == 2));
      out.push_back(sources_.back().get());
    }
    return out;
  }

  std::vector<call> calls;

 private:
  std::vector<std::unique_ptr<noting_source>> sources_;
};

TEST_F(stat_source_test, the_sources_are_asked_in_part_order_whatever_order_they_came_in) {
  store().install_sources(make({8, 3, 0, 5, 1, 7, 2, 6, 4}, true));
  ASSERT_TRUE(store().has_every_source());
  EXPECT_TRUE(store().refresh_all(scene::DUNGEON_DWARF, team::MY_TEAM, true));
  std::vector<call> in_order;
  for (int p = 0; p < static_cast<int>(part::END); ++p) in_order.push_back({p, false});
  EXPECT_EQ(calls, in_order);

  calls.clear();
  ns_ability::ability_container abilities;
  EXPECT_TRUE(store().add_hero_ability(abilities, team::ENEMY_TEAM, 7));  // part 2 gives the hero some
  for (call& c : in_order) c.is_hero_ability = true;
  EXPECT_EQ(calls, in_order);

  // A refused side or scene asks nobody.
  calls.clear();
  EXPECT_FALSE(store().refresh_all(scene::GAME, team::ENEMY_TEAM, true));
  EXPECT_FALSE(store().refresh_all(scene::NONE, team::MY_TEAM, true));
  EXPECT_TRUE(calls.empty());
}

TEST_F(stat_source_test, a_part_without_its_source_or_with_a_second_is_an_error_line) {
  {
    tw_test::expect_error second("second stat source of part 2");
    tw_test::expect_error missing("no stat source of part 4");
    store().install_sources(make({0, 1, 2, 2, 3, 5, 6, 7, 8}));
  }
  EXPECT_FALSE(store().has_every_source());
  EXPECT_EQ(store().source(part::NONE), nullptr);
  EXPECT_EQ(store().source(part::TROPHY), nullptr);
  {
    tw_test::expect_error missing("no stat source of part 4");
    EXPECT_TRUE(store().refresh_all(scene::DUNGEON_DWARF, team::MY_TEAM, true));
  }
  // The first source of part 2 serves; the others are still asked in their order.
  EXPECT_EQ(calls, (std::vector<call>{{0, false}, {1, false}, {2, false}, {3, false}, {5, false}, {6, false},
                                      {7, false}, {8, false}}));
  ns_ability::ability_container abilities;
  EXPECT_FALSE(store().add_hero_ability(abilities, team::ENEMY_TEAM, 7));  // none gives the hero any
}

TEST_F(stat_source_test, the_games_registrations_give_every_part_its_owner) {
  const struct {
    part p;
    const ns_global_buff::stat_source* owner;
  } rows[] = {
      {part::HERO, &ns_unit::hero::hero_mgr::instance()},
      {part::SOLDIER, &ns_unit::soldier::soldier_mgr::instance()},
      {part::EQUIPMENT, &ns_equipment::equipment_mgr::instance()},
      {part::SKILL_HERO, &ns_skill_hero::skill_hero_mgr::instance()},
      {part::TROPHY, &ns_trophy::trophy_mgr::instance()},
      {part::COLLECTION, &ns_collection::collection_mgr::instance()},
      {part::AWAKENING_ABILITY, &ns_awakening_ability::awakening_ability_mgr::instance()},
      {part::BERSERKER, &ns_berserker::berserker_mgr::instance()},
      {part::BUFF_BLESS, &ns_buff_bless::buff_bless_mgr::instance()},
  };
  EXPECT_TRUE(store().has_every_source());
  for (const auto& r : rows) {
    EXPECT_EQ(store().source(r.p), r.owner) << static_cast<int>(r.p);
    EXPECT_EQ(r.owner->stat_part(), r.p);
  }
  EXPECT_EQ(tenthwave::composition_root::registrations().stat_sources().size(), std::size(rows));
}

}  // namespace
