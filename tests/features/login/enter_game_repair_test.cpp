// The enter-game repair of the starter soldiers: a save from before parties were kept has the
// soldiers the player owns seated again; a party read from a save is left as it was, even empty.
#include <gtest/gtest.h>

#include <array>

#include "src/features/login/state_enter_game.h"
#include "src/main/composition_root.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "tests/model/player/player_fixture.h"

namespace {

using scene = ns_scene::scene_enum::index;
using soldier = ns_unit::soldier::soldier_enum::index;
using party = std::array<soldier, 3>;

class EnterGameRepairTest : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    tenthwave::composition_root::register_tables();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }
  static party game_party() {
    const ns_party::party_info* p = ns_party::party_info_mgr_my::instance().get_party_info(scene::GAME, -1);
    return {p->get_party_soldier_index(0), p->get_party_soldier_index(1), p->get_party_soldier_index(2)};
  }
};

TEST_F(EnterGameRepairTest, OnlyASaveWithoutPartiesHasTheOwnedStartersSeated) {
  struct row {
    const char* what;
    bool from_save;  // the parties were read from a saved record
    bool one_seated;  // ALICE already sits in slot 0
    party after;
  };
  const row rows[] = {
      {"no saved parties", false, false, {soldier::PORONG, soldier::NONE, soldier::ALICE}},
      {"a saved empty party", true, false, {soldier::NONE, soldier::NONE, soldier::NONE}},
      {"a party with a member", false, true, {soldier::ALICE, soldier::NONE, soldier::NONE}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    auto& parties = ns_party::party_info_mgr_my::instance();
    auto& roster = ns_unit::soldier::soldier_info_mgr_my::instance();
    roster.reset();
    parties.init();
    ASSERT_NE(roster.add_item(soldier::PORONG), nullptr);
    ASSERT_NE(roster.add_item(soldier::ALICE), nullptr);
    if (r.from_save) {
      ASSERT_TRUE(parties.load_from_data(parties.save_to_data(), false));
    }
    if (r.one_seated) {
      ASSERT_TRUE(parties.party_set(scene::GAME, -1, 0, soldier::ALICE));
    }
    const bool changes = game_party() != r.after;
    EXPECT_EQ(ns_scene_login::state_enter_game::check_seat_starters(), changes);
    EXPECT_EQ(game_party(), r.after);
  }
}

}  // namespace
