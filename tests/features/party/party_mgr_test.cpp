// The party facade as the soldier screens hear it: a change the player's party store makes with
// its after-process is raised on the facade's event and marks the battle team for remaking; other
// changes and the opponent's store stay silent.
#include "src/features/party/party_mgr.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "src/main/composition_root.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace {

using soldier = ns_unit::soldier::soldier_enum::index;
using scene = ns_scene::scene_enum::index;

struct refresh_listener {
  std::vector<std::tuple<scene, int, int>> heard;
  void onRefresh(scene in_scene, int in_set, int in_slot) { heard.emplace_back(in_scene, in_set, in_slot); }
};

TEST(party_mgr_test, the_players_party_changes_are_heard_on_the_facade) {
  tenthwave::composition_root::reset_state();
  for (soldier s : {soldier::ALICE, soldier::LENA}) {
    ns_unit::soldier::json_data record;
    record.i = static_cast<int>(s);
    auto row = std::make_shared<ns_unit::soldier::soldier_data>();
    row->set_base_info(&record);
    ns_unit::soldier::local_data::instance().add_data(row->index(), row);
    ns_unit::soldier::soldier_info_mgr_my::instance().add_item(s);
    ns_unit::soldier::soldier_info_mgr_enemy::instance().add_item(s);
  }
  refresh_listener listener;
  auto& party = ns_party::party_mgr::instance();
  party.event_refresh.add(&listener, &refresh_listener::onRefresh);

  auto& mine = ns_party::party_info_mgr_my::instance();
  EXPECT_TRUE(mine.party_set(scene::GAME, 0, 1, soldier::ALICE, false, false, false));
  EXPECT_TRUE(
      ns_party::party_info_mgr_enemy::instance().party_set(scene::GAME, 0, 1, soldier::ALICE, true, false, false));
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_FALSE(game_info_mgr::instance().need_change_ingame());

  EXPECT_TRUE(mine.party_set(scene::GAME, 0, 2, soldier::LENA, true, false, false));
  EXPECT_EQ(listener.heard, (std::vector<std::tuple<scene, int, int>>{{scene::GAME, 0, 2}}));
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
  // A refused change is not heard.
  EXPECT_FALSE(mine.party_set(scene::GAME, 0, -1, soldier::LENA, true, false, false));
  EXPECT_EQ(listener.heard.size(), 1u);

  party.event_refresh.remove(&listener, &refresh_listener::onRefresh);
  tenthwave::composition_root::reset_state();
}

}  // namespace
