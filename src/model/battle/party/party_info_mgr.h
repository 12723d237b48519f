// ns_party::party_info_mgr: the soldiers one side fields in each battle scene's sets: the player's
// store (party_info_mgr_my, save kind PARTY) and a loaded PvP opponent's (party_info_mgr_enemy,
// filled from the opponent's save and never saved). Player data next to the soldier roster: the
// battle reads it to line up and place a side's soldiers, the party folder's screens and rules
// change it. A change of the player's parties saves after a short unscaled delay. Main thread
// only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/framework/core/event.h"
#include "src/model/battle/party/party_info.h"
#include "src/model/battle/party/party_record.h"
#include "src/services/app/scene/scene_set_store.h"
#include "src/services/game/team_store.h"
#include "src/services/save/save_data_interface.h"

namespace ns_party {

class party_info_mgr : public ns_scene::scene_set_store<party_info>, public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_party.party_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using saved_data = party_info_mgr_saved_data;
  using scene_index = ns_scene::scene_enum::index;
  using soldier_index = party_info::soldier_index;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static party_info_mgr* get_info_mgr(team_type in_team);
  // Whether the soldier has a slot in that team's party; false for NONE, a team without a store
  // or a missing party.
  static bool is_party(team_type in_team, scene_index in_scene_index, int in_set_index, soldier_index in_soldier);

  // A negative set is the scene's current one; null for NONE or a missing scene or set.
  party_info* get_party_info(scene_index in_scene_index, int in_set_index) const {
    return get_set(in_scene_index, in_set_index);
  }
  bool is_party(scene_index in_scene_index, int in_set_index, soldier_index in_soldier) const;
  // Puts a soldier this side owns (or -1) into a slot by the party's rules; false for a negative
  // slot, a missing party, a soldier not owned or a refusal of the rules.
  bool party_set(scene_index in_scene_index, int in_set_index, int in_slot, soldier_index in_soldier);
  // The same, as the soldier screens ask it: a refusal shows "PARTY_FULL_NOTICE" with the party's
  // maximum (full) or the general error notice when in_use_fail_notice; a success in the player's
  // store with in_need_after_process marks the battle team for remaking and raises
  // event_refresh(scene, set, slot). (in_use_notice: the rules show no success notice.)
  bool party_set(scene_index in_scene_index, int in_set_index, int in_slot, soldier_index in_soldier,
                 bool in_need_after_process, bool in_use_notice, bool in_use_fail_notice);

  // Makes an existing set the scene's current one and saves (a negative set names the current
  // one); false, nothing saved, for NONE, a missing scene or a set the scene lacks.
  bool set_current_set_index(scene_index in_scene_index, int in_set_index);
  // The same on a team's store; false for a team without one.
  static bool set_current_set_index(team_type in_team, scene_index in_scene_index, int in_set_index) {
    party_info_mgr* mgr = get_info_mgr(in_team);
    return mgr && mgr->set_current_set_index(in_scene_index, in_set_index);
  }

  // Fresh parties everywhere, as a store that has read no saved record.
  void init() {
    scene_set_store::init();
    did_load_ = false;
  }
  // The parties were read from a saved record (a file or the account's copy) since the store was
  // made fresh. A save without one comes from a build that did not keep parties.
  bool did_load() const { return did_load_; }

  // --- save contract ---
  // Fresh parties everywhere, then a save.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // Replaces the parties with the saved ones as they were kept (no ownership test: the battle
  // fields only owned soldiers), made fit to the battle scenes (scene_set_store) and to the
  // party's slots; a repaired record is saved again. False, nothing changed, for bytes that are
  // absent or no record of this kind.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's, and without a save-data manager.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

  // A party slot of this side changed (scene, set, slot; scene NONE: every party); raised by the
  // player's store only. The party facade names it for the soldier screens
  // (party_mgr::event_refresh).
  ns_custom::event<void(scene_index, int, int)> event_refresh;
  // Raises event_refresh one frame later: the changes of one frame are heard once, with the last
  // one's scene, set and slot. False without a listener.
  bool dispatch_refresh(scene_index in_scene_index, int in_set_index, int in_slot) const;
  // The player's soldiers' team-wide buffs of the scene, remade for its current set; false for
  // the opponent's store.
  bool refresh_global_buff(scene_index in_scene_index);

 protected:
  explicit party_info_mgr(team_type in_team) : scene_set_store(in_team) {}

 private:
  struct refresh_args {
    scene_index scene;
    int set;
    int slot;
  };
  bool did_load_ = false;
};

using party_info_mgr_my = ns_team::team_store<party_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using party_info_mgr_enemy = ns_team::team_store<party_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_party
