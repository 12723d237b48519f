// A returning player in the game started as ./play starts it, against a server the test runs: the
// party a new player rearranged is written as its own kind and the next start fields it as it was
// left (the starter soldiers' repair only seats soldiers the player did not own), while the
// boss-fail guide hidden for good comes back with the new start. That start's version check
// finds a newer minor version, and the main stage offers the update once. Back from the
// background, the main stage asks the server for its clock and refreshes from its answer.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using scene = ns_scene::scene_enum::index;
using soldier = ns_unit::soldier::soldier_enum::index;
using party = std::array<soldier, 3>;

party live_party() {
  party out{};
  for (int slot = 0; slot < 3; ++slot) {
    out[static_cast<std::size_t>(slot)] =
        ns_party::party_info_mgr_my::instance().get_party_info(scene::GAME, -1)->get_party_soldier_index(slot);
  }
  return out;
}

// The GAME party as the PARTY file on disk holds it; empty slots throughout when it does not read.
party party_on_disk(const std::string& in_data_dir) {
  party out{soldier::NONE, soldier::NONE, soldier::NONE};
  const auto payload = ns_save_data::util_save::read_payload(in_data_dir + "/save_data_party.dat");
  const auto record = serializer::Deserialize<ns_party::party_info_mgr::saved_data>(payload);
  const auto sets = record ? record->get_item(scene::GAME) : nullptr;
  const auto first = sets ? sets->items.get_item(sets->current_set_index) : nullptr;
  if (!first) return out;
  for (int slot = 0; slot < 3; ++slot) {
    if (const soldier* s = first->party_items.find(slot)) out[static_cast<std::size_t>(slot)] = *s;
  }
  return out;
}

// The client's version with its last number one higher: a minor update.
std::string next_minor_version() {
  const std::string v = conf::CLIENT_VERSION();
  const std::size_t dot = v.rfind('.');
  return v.substr(0, dot + 1) + std::to_string(std::stoi(v.substr(dot + 1)) + 1);
}

class ReturningRunTest : public tw_test::live_server_fixture {
 protected:
  ReturningRunTest() : live_server_fixture("tw_returning", 300) {}

  void SetUp() override {
    live_server_fixture::SetUp();
    reset_player();
  }
  void TearDown() override {
    live_server_fixture::TearDown();
    reset_player();
  }
  static void reset_player() {
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
};

struct refresh_listener {
  int from_server = 0;
  void onGameSceneRefresh(bool in_is_init) { from_server += in_is_init ? 0 : 1; }
};

TEST_F(ReturningRunTest, TheNextStartFieldsThePartyLeftOffersTheMinorUpdateAndRefreshesWhenBack) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  const std::string data = (dir_ / "data").string();
  const party left{soldier::SLIME_CROWN, soldier::PORONG, soldier::NONE};
  std::ostringstream first;
  party seated{};
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          // A new player's party: the three starter soldiers in their slots.
          seated = live_party();
          // Moved in front (the two swap) and the third taken out, as the party screen does.
          auto& parties = ns_party::party_info_mgr_my::instance();
          EXPECT_TRUE(parties.party_set(scene::GAME, -1, 0, soldier::SLIME_CROWN, true, false, true));
          EXPECT_TRUE(parties.party_set(scene::GAME, -1, 2, soldier::NONE, true, false, true));
          // The boss-fail guide's "hide for good".
          game_info_mgr::instance().set_guide_fail_visible(false);
          return true;
        },
        [&] { return party_on_disk(data) == left; },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  EXPECT_EQ(seated, (party{soldier::PORONG, soldier::SLIME_CROWN, soldier::ALICE})) << first.str();
  ASSERT_EQ(party_on_disk(data), left) << first.str();

  // A new start: every singleton as a new process has it, the same files; the server now
  // publishes a newer minor version.
  reset_player();
  ASSERT_NO_FATAL_FAILURE(control("settings version=" + next_minor_version()));
  std::ostringstream second;
  party fielded{};
  bool guide_back = false, owns_all = false, offered = false;
  refresh_listener heard;
  game_event_mgr::instance().event_game_scene_refresh.add(&heard, &refresh_listener::onGameSceneRefresh);
  rc = tenthwave::run_game(options(), second, [&](engine::app& in_app) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] { return offered = ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::UPDATE_MINOR); },
        [&] {
          fielded = live_party();
          guide_back = game_info_mgr::instance().guide_fail_visible();
          auto& roster = ns_unit::soldier::soldier_info_mgr_my::instance();
          owns_all = roster.get_item(soldier::PORONG) && roster.get_item(soldier::SLIME_CROWN) &&
                     roster.get_item(soldier::ALICE);
          // Away and back: only the return asks the server.
          heard.from_server = 0;
          in_app.set_focus(false);
          in_app.set_focus(true);
          return true;
        },
        [&] { return heard.from_server > 0; },
    };
  });
  game_event_mgr::instance().event_game_scene_refresh.remove(&heard, &refresh_listener::onGameSceneRefresh);
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_EQ(fielded, left) << second.str();
  EXPECT_TRUE(owns_all);
  EXPECT_TRUE(guide_back);
  EXPECT_TRUE(offered) << second.str();
  EXPECT_EQ(heard.from_server, 1) << second.str();
}

}  // namespace
