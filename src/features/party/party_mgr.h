// ns_party::party_mgr: the party facade: the soldier screens' half-made "deploy" choice (a
// party slot or a soldier picked first), the back-key entry that cancels it and its two events,
// the player's party changes as the screens hear them, and the party's property bonus
// (util_global_buff), and the saved parties' events and slot sales (party_save_info_mgr,
// util_save_slot). The parties themselves are player data (party_info_mgr, in the battle's
// model). Plain process-wide manager.
#pragma once

#include <string>

#include "src/framework/core/event.h"
#include "src/features/party/util_save_slot.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/party/util_global_buff.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/services/game/scene_enum.h"

namespace ns_party {

class party_mgr {
 public:
  static constexpr const char* TAG = "ns_party.party_mgr";
  using scene_index = ns_scene::scene_enum::index;
  using soldier_index = ns_unit::soldier::soldier_enum::index;

  static party_mgr& instance();

  ns_custom::event<void()> event_deploy_slot_select;
  ns_custom::event<void()> event_deploy_soldier_select;
  // A party slot of the player changed (scene, set, slot); the soldier screens and the soldier
  // button's red dot listen. It is the player's party store's own event, raised where the change
  // is made.
  ns_custom::event<void(scene_index, int, int)>& event_refresh = party_info_mgr_my::instance().event_refresh;
  // One frame later; the changes of a frame are heard once (party_info_mgr::dispatch_refresh).
  bool dispatch_refresh(scene_index in_scene_index, int in_set_index, int in_slot) const {
    return party_info_mgr_my::instance().dispatch_refresh(in_scene_index, in_set_index, in_slot);
  }

  // The saved parties: a row of the save popup confirmed (slot), a slot saved into or renamed
  // (slot), a row of the load popup confirmed (slot), a slot bought.
  ns_custom::event<void(int)> event_save;
  ns_custom::event<void(int)> event_save_refresh;
  ns_custom::event<void(int)> event_load;
  ns_custom::event<void()> event_save_slot_add;
  bool dispatch_save(int in_slot) const { return in_slot >= 0 && event_save.raise(in_slot); }
  bool dispatch_save_refresh(int in_slot) const { return in_slot >= 0 && event_save_refresh.raise(in_slot); }
  bool dispatch_load(int in_slot) const { return in_slot >= 0 && event_load.raise(in_slot); }
  // One more saved-party slot for its price (util_save_slot).
  bool save_slot_add() const { return util_save_slot_.save_slot_add(); }

  // Each stores its half (the other half stays), puts PARTY_DEPLOY on top of the back-key stack
  // and raises its event with in_need_dispatch; true.
  bool set_deploy_slot(scene_index in_scene_index, int in_set_index, int in_slot, bool in_need_dispatch);
  bool set_deploy_soldier(soldier_index in_soldier, bool in_need_dispatch);
  // Clears both halves (the slot first, each with its event when in_need_dispatch) and leaves no
  // PARTY_DEPLOY entry on the back-key stack; true.
  bool reset_deploy(bool in_need_dispatch);

  scene_index deploy_scene_index() const { return deploy_scene_index_; }
  int deploy_set_index() const { return deploy_set_index_; }
  int deploy_slot() const { return deploy_slot_; }
  soldier_index deploy_soldier_index() const { return deploy_soldier_index_; }

  // The property bonuses of the side's current party in the scene (util_global_buff); null
  // without party or bonus.
  std::shared_ptr<util_global_buff::ability_list> make_party_buff(scene_index in_scene_index,
                                                                  ns_team::team_enum::team_type in_team) const {
    return util_global_buff_.make_party_buff(in_scene_index, in_team);
  }
  // The label of a party: "" for scene NONE, else the scene's name, and in a PvP scene whose set
  // has a label "{scene}-{set}".
  std::string str_party(scene_index in_scene_index, int in_set_index) const;
  // "SET_INDEX_ATTACK" for set 0, "SET_INDEX_DEFENSE" for set 1, "" for any other.
  static std::string str_set_index(int in_set_index);

  // The save, load and name popups (PARTY_SAVE, PARTY_LOAD over the party being edited,
  // PARTY_NAME_SET over a slot); false, nothing opened, for a null party or a negative slot.
  bool show_save_popup(party_info* in_party) const;
  bool show_load_popup(party_info* in_party) const;
  bool show_party_name_set(int in_slot) const;
  bool is_deploy_slot_mode() const { return deploy_set_index_ >= 0 && deploy_slot_ >= 0; }
  bool is_deploy_soldier_mode() const { return deploy_soldier_index_ != soldier_index::NONE; }

 private:
  party_mgr() = default;

  scene_index deploy_scene_index_ = scene_index::NONE;
  int deploy_set_index_ = -1;
  int deploy_slot_ = -1;
  soldier_index deploy_soldier_index_ = soldier_index::NONE;
  util_global_buff util_global_buff_;
  util_save_slot util_save_slot_;
};

}  // namespace ns_party
