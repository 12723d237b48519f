// The party facade's own services: the labels of a party by scene and set, the half-made deploy
// choice with its back-key entry and events, and the property bonus of the scene's current party
// over the shipped element table.
#include "src/features/party/party_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/model/battle/rules/property/local_data.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "tests/features/party/party_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;
using element = ns_property::property_enum::index;

// The base fixture's soldiers are given no element here, so the bonus cases add their own: own()
// makes a soldier of a chosen element and lay() rewrites the campaign's party before each case.
class party_deploy_buff_test : public party_fixture {
 protected:
  static ns_party::party_mgr& facade() { return ns_party::party_mgr::instance(); }
  // A soldier row of that element, owned by the player.
  static void own(soldier in_soldier, element in_property) {
    // The record carries nothing but the soldier's number. The element is written on the row after
    // set_base_info, so the test chooses it rather than any shipped soldier data, and the row is
    // in the table before the soldier is handed to the player.
    ns_unit::soldier::json_data record;
    record.i = static_cast<int>(in_soldier);
    auto row = std::make_shared<ns_unit::soldier::soldier_data>();
    row->set_base_info(&record);
    row->property = in_property;
    ns_unit::soldier::local_data::instance().add_data(row->index(), row);
    ns_unit::soldier::soldier_info_mgr_my::instance().add_item(in_soldier);
  }
  // The campaign's party as these members of slots 0, 1 and 2.
  static void lay(const std::vector<soldier>& in_members) {
    ns_party::party_info* party = mine().get_party_info(scene::GAME, 0);
    // All three slots are emptied first. Otherwise a member of the case before would stay in a
    // slot the new case leaves open, and lay({}) would not give an empty party.
    for (int slot = 0; slot < 3; ++slot) party->party_set(slot, soldier::NONE, false, false);
    for (int slot = 0; slot < static_cast<int>(in_members.size()); ++slot) {
      // NONE skips the slot but still counts it: {ROSE, none, ROMI} fills slots 0 and 2 and leaves
      // 1 empty.
      if (in_members[static_cast<std::size_t>(slot)] == soldier::NONE) continue;
      // A failed ASSERT leaves lay() only, not the test that called it; the failure is recorded
      // and the caller runs on.
      ASSERT_EQ(party->party_set(slot, in_members[static_cast<std::size_t>(slot)], false, false),
                ns_party::party_info::party_set_result::SUCC);
    }
  }
};

TEST_F(party_deploy_buff_test, a_party_is_labelled_by_its_scene_and_in_pvp_by_its_set) {
  const std::string game = ns_scene::scene_mgr::instance()->str_name(scene::GAME);
  const std::string pvp = ns_scene::scene_mgr::instance()->str_name(scene::PVP_BASIC);
  // With an empty PVP name the expected label of set 2 would be "" as well, the same as for scene
  // NONE, and that row would prove nothing.
  ASSERT_FALSE(game.empty());
  ASSERT_FALSE(pvp.empty());
  struct row {
    scene in_scene;
    int set;
    std::string label;
  };
  // Only PVP sets 0 and 1 get a suffix. GAME reads the same for set 1 as for set 0, and PVP set 2
  // falls back to the bare scene name without a dash.
  for (const row& r : std::vector<row>{{scene::GAME, 0, game},
                                       {scene::GAME, 1, game},
                                       {scene::PVP_BASIC, 0, pvp + "-" + text("SET_INDEX_ATTACK")},
                                       {scene::PVP_BASIC, 1, pvp + "-" + text("SET_INDEX_DEFENSE")},
                                       {scene::PVP_BASIC, 2, pvp},
                                       {scene::NONE, 0, ""}}) {
    EXPECT_EQ(facade().str_party(r.in_scene, r.set), r.label) << static_cast<int>(r.in_scene) << "/" << r.set;
  }
  EXPECT_EQ(ns_party::party_mgr::str_set_index(2), "");
  EXPECT_EQ(ns_party::party_mgr::str_set_index(-1), "");
}

// One bonus per element present, in the order the elements first occur in slot order, against
// the element each one is strong against: 0.03, 0.10, 0.20 by members.
TEST_F(party_deploy_buff_test, the_property_bonus_follows_the_members_elements) {
  // The strong_index() lookups below read this table, so it has to be loaded first.
  ASSERT_TRUE(ns_property::local_data::instance().load_data());
  // Three WATER soldiers let a party hold one, two or three of the same element; ROMI brings a
  // second element and MUMU has none.
  own(soldier::ROSE, element::WATER);
  own(soldier::MOMO, element::WATER);
  own(soldier::ROMI, element::FIRE);
  own(soldier::NOAH, element::WATER);
  own(soldier::MUMU, element::NONE);
  const auto water_strong = ns_property::property_mgr::instance().get_data(element::WATER)->strong_index();
  const auto fire_strong = ns_property::property_mgr::instance().get_data(element::FIRE)->strong_index();
  // A bonus is named after the element that is beaten, not the member's own: WATER members raise
  // damage against FIRE, FIRE members against WIND. The expected abilities below rest on these two
  // pairs, so the test stops here if the table says otherwise.
  ASSERT_EQ(water_strong, element::FIRE);
  ASSERT_EQ(fire_strong, element::WIND);

  struct bonus {
    ability index;
    float ratio;
    bool operator==(const bonus&) const = default;
  };
  struct row {
    std::vector<soldier> party;  // slots 0, 1, 2
    std::vector<bonus> bonuses;
  };
  const soldier none = soldier::NONE;
  // Traced for {ROSE, MOMO, ROMI}: two WATER give FIRE 0.10, then one FIRE gives WIND 0.03. With
  // ROMI moved to slot 0 the ratios stay and only the order turns round. The empty slot between
  // ROSE and ROMI neither counts nor breaks the order.
  for (const row& r : std::vector<row>{
           {{soldier::ROSE, soldier::MOMO, soldier::NOAH}, {{ability::ATK_DAMAGE_ADD_PROPERTY_FIRE_GLOBAL, 0.20f}}},
           {{soldier::ROSE, soldier::MOMO, soldier::ROMI},
            {{ability::ATK_DAMAGE_ADD_PROPERTY_FIRE_GLOBAL, 0.10f},
             {ability::ATK_DAMAGE_ADD_PROPERTY_WIND_GLOBAL, 0.03f}}},
           {{soldier::ROMI, soldier::ROSE, soldier::MOMO},
            {{ability::ATK_DAMAGE_ADD_PROPERTY_WIND_GLOBAL, 0.03f},
             {ability::ATK_DAMAGE_ADD_PROPERTY_FIRE_GLOBAL, 0.10f}}},
           {{soldier::ROSE, none, soldier::ROMI},
            {{ability::ATK_DAMAGE_ADD_PROPERTY_FIRE_GLOBAL, 0.03f},
             {ability::ATK_DAMAGE_ADD_PROPERTY_WIND_GLOBAL, 0.03f}}},
       }) {
    lay(r.party);
    const auto made = facade().make_party_buff(scene::GAME, ns_team::team_enum::team_type::MY_TEAM);
    // The result is false when there is no bonus at all, so it is tested before the list behind it
    // is read.
    ASSERT_TRUE(made);
    std::vector<bonus> got;
    for (const auto& b : *made) {
      got.push_back({b->index(), b->ratio()});
      // These fields are the same for each bonus; only the ability and the ratio depend on the
      // party.
      EXPECT_EQ(b->probability(), 1.0f);
      EXPECT_EQ(b->cooltime(), -1.0f);
      EXPECT_EQ(b->duration(), -1.0f);
      EXPECT_EQ(b->target_type(), ns_skill::skill_enum::target_type::HERO_UNIQUE_DEVO);
      EXPECT_EQ(b->src_stat_index(), ns_unit::stat_enum::index::NONE);
    }
    EXPECT_EQ(got.size(), r.bonuses.size());
    // The size check above does not stop the test, so the loop ends at the shorter list and a
    // missing bonus is reported without reading past the end.
    for (std::size_t i = 0; i < std::min(got.size(), r.bonuses.size()); ++i) {
      EXPECT_EQ(got[i].index, r.bonuses[i].index) << i;
      EXPECT_FLOAT_EQ(got[i].ratio, r.bonuses[i].ratio) << i;
    }
  }
  // Members without an element, or none at all: no bonus.
  lay({});
  EXPECT_FALSE(facade().make_party_buff(scene::GAME, ns_team::team_enum::team_type::MY_TEAM));
  lay({soldier::MUMU});
  EXPECT_FALSE(facade().make_party_buff(scene::GAME, ns_team::team_enum::team_type::MY_TEAM));
  // The bonus follows the scene's current set, not the set a screen shows.
  ASSERT_TRUE(mine().party_set(scene::PVP_BASIC, 1, 0, soldier::ROSE));
  // ROSE now stands in PVP set 1 while the current set is still 0, which is empty. Making set 1
  // current is all that changes before the second call, and the bonus appears.
  EXPECT_FALSE(facade().make_party_buff(scene::PVP_BASIC, ns_team::team_enum::team_type::MY_TEAM));
  ASSERT_TRUE(mine().set_current_set_index(scene::PVP_BASIC, 1));
  EXPECT_TRUE(facade().make_party_buff(scene::PVP_BASIC, ns_team::team_enum::team_type::MY_TEAM));
}

// onSlot records the deploy soldier as it stands while the event is being raised, so the log shows
// whether the soldier was still chosen at that moment; onSoldier leaves only a mark.
struct deploy_listener {
  std::vector<std::string> heard;
  void onSlot() {
    heard.push_back("slot:" + std::to_string(static_cast<int>(ns_party::party_mgr::instance().deploy_soldier_index())));
  }
  void onSoldier() { heard.push_back("soldier"); }
};

TEST_F(party_deploy_buff_test, both_deploy_halves_stay_until_one_reset_and_the_back_key_leaves_once) {
  auto* esc = ns_input_checker::esc_input_checker::instance();
  ASSERT_NE(esc, nullptr);
  deploy_listener l;
  // The listener is a local object, so both entries are removed at its end. Only EXPECTs stand in
  // between, so a failed check still reaches the removal.
  facade().event_deploy_slot_select.add(&l, &deploy_listener::onSlot);
  facade().event_deploy_soldier_select.add(&l, &deploy_listener::onSoldier);
  // Counts the entries instead of looking for one, so a second entry left by a repeated choice
  // would show as 2.
  const auto deploy_entries = [esc] {
    int n = 0;
    for (const auto& e : *esc->items()) n += e.type() == ns_input_checker::esc_input_enum::type::PARTY_DEPLOY;
    return n;
  };

  facade().set_deploy_slot(scene::GAME, 0, 2, true);
  // Moves the choice from slot 2 to slot 1 quietly. The log below therefore holds one slot event,
  // raised before a soldier was chosen (-1), and the three calls together leave a single back-key
  // entry.
  facade().set_deploy_slot(scene::GAME, 0, 1, false);
  facade().set_deploy_soldier(soldier::LENA, true);
  EXPECT_TRUE(facade().is_deploy_slot_mode());
  EXPECT_TRUE(facade().is_deploy_soldier_mode());
  EXPECT_EQ(facade().deploy_slot(), 1);
  EXPECT_EQ(deploy_entries(), 1);
  EXPECT_EQ(l.heard, (std::vector<std::string>{"slot:-1", "soldier"}));

  // One back-key press leaves deploy mode; the slot's listeners still see the soldier.
  l.heard.clear();
  EXPECT_TRUE(esc->check_cancel());
  EXPECT_FALSE(facade().is_deploy_slot_mode());
  EXPECT_FALSE(facade().is_deploy_soldier_mode());
  EXPECT_EQ(deploy_entries(), 0);
  // Clearing the soldier before raising the slot event would log "slot:-1" here. The order matters
  // to listeners that need to know whose choice is ending.
  EXPECT_EQ(l.heard, (std::vector<std::string>{"slot:" + std::to_string(static_cast<int>(soldier::LENA)), "soldier"}));

  // A quiet reset clears both and raises nothing.
  l.heard.clear();
  // Both halves are chosen again because the back key has just cleared them; without this the
  // reset would have nothing to clear.
  facade().set_deploy_slot(scene::GAME, 0, 0, false);
  facade().set_deploy_soldier(soldier::ALICE, false);
  facade().reset_deploy(false);
  EXPECT_FALSE(facade().is_deploy_slot_mode() || facade().is_deploy_soldier_mode());
  EXPECT_EQ(facade().deploy_scene_index(), scene::NONE);
  EXPECT_TRUE(l.heard.empty());
  // The back-key entry goes even when the reset raises no events, so no later press is spent on a
  // choice that is gone.
  EXPECT_EQ(deploy_entries(), 0);
  facade().event_deploy_slot_select.remove(&l, &deploy_listener::onSlot);
  facade().event_deploy_soldier_select.remove(&l, &deploy_listener::onSoldier);
}

}  // namespace
