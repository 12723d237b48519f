// The player's party store as the frame loop runs it: a burst of changes written once, half a
// second after the last; the changes of one frame heard once, with the last one; the current
// set moved only to a set the scene has.
#include "src/model/battle/party/party_info_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "src/features/party/party_mgr.h"
#include "src/services/game/timer.h"
#include "tests/features/party/party_fixture.h"

namespace {

using team = ns_team::team_enum::team_type;

class party_store_test : public party_fixture {
 protected:
  void SetUp() override {
    party_fixture::SetUp();
    ns_timer::timer::instance()->remove_items(ns_timer::timer_enum::type::SAVE_DELAY_PARTY);
    std::filesystem::remove(dir_ / "save_data_party.dat");  // the fresh store's own write
  }
  bool written() const { return std::filesystem::exists(dir_ / "save_data_party.dat"); }
  static bool save_pending() { return ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::SAVE_DELAY_PARTY); }

 public:
  std::vector<std::tuple<scene, int, int>> heard_;
  void onRefresh(scene in_scene, int in_set, int in_slot) { heard_.emplace_back(in_scene, in_set, in_slot); }
};

TEST_F(party_store_test, a_burst_of_changes_is_written_once_and_a_frames_changes_heard_once) {
  ns_party::party_mgr::instance().event_refresh.add(this, &party_store_test::onRefresh);
  // Three changes in one frame: one event, a frame later, carrying the last.
  ASSERT_TRUE(mine().party_set(scene::GAME, 0, 0, soldier::ALICE, true, false, false));
  ASSERT_TRUE(mine().party_set(scene::GAME, 0, 1, soldier::LENA, true, false, false));
  ASSERT_TRUE(mine().party_set(scene::PVP_BASIC, 1, 2, soldier::PORONG, true, false, false));
  EXPECT_TRUE(heard_.empty());
  frames(1);
  EXPECT_EQ(heard_, (std::vector<std::tuple<scene, int, int>>{{scene::PVP_BASIC, 1, 2}}));
  frames(3);
  EXPECT_EQ(heard_.size(), 1u);

  // With the three above, five changes within half a second: the file is written half a second
  // after the last.
  ASSERT_TRUE(mine().party_set(scene::GAME, 0, 2, soldier::PORONG, true, false, false));
  frames(10);
  ASSERT_TRUE(mine().party_set(scene::GAME, 0, 0, soldier::LENA, true, false, false));
  frames(10);
  EXPECT_FALSE(written());
  frames(15);  // 0.58 s after the fourth change, 0.42 s after the last
  EXPECT_FALSE(written());
  EXPECT_TRUE(save_pending());
  frames(10);
  EXPECT_TRUE(written());
  EXPECT_FALSE(save_pending());
  ns_party::party_mgr::instance().event_refresh.remove(this, &party_store_test::onRefresh);
}

// A set the scene lacks is refused and nothing is saved; a negative set names the current one.
TEST_F(party_store_test, the_current_set_moves_only_to_a_set_the_scene_has) {
  struct row {
    team side;
    scene where;
    int set;
    bool answer;
    int current_after;
    bool saves;
  };
  const std::vector<row> rows = {
      {team::MY_TEAM, scene::PVP_BASIC, 5, false, 0, false}, {team::MY_TEAM, scene::PVP_BASIC, 1, true, 1, true},
      {team::MY_TEAM, scene::PVP_BASIC, -1, true, 1, true},  {team::MY_TEAM, scene::PVP_BASIC, 2, false, 1, false},
      {team::MY_TEAM, scene::NONE, 0, false, 1, false},      {team::NONE, scene::PVP_BASIC, 0, false, 1, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.set);
    ns_timer::timer::instance()->remove_items(ns_timer::timer_enum::type::SAVE_DELAY_PARTY);
    EXPECT_EQ(ns_party::party_info_mgr::set_current_set_index(r.side, r.where, r.set), r.answer);
    EXPECT_EQ(mine().get_scene(scene::PVP_BASIC)->current_set_index, r.current_after);
    EXPECT_EQ(save_pending(), r.saves);
  }
}

}  // namespace
