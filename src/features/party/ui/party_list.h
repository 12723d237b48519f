// ns_party::party_list: the party row: a strip of soldier pictures showing one party, slot 0 in
// the last picture, that follows the player's party changes. Bound either to a party of a
// team's store (team, scene, set) or to a party object of its own (a saved party: scene and set
// NONE). A tap on a row of the player's opens the soldier manage popup on that party.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/battle/party/party_info.h"
#include "src/services/app/ui/pic/pic_soldier.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_party {

class party_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_party.party.party_list";
  using scene_index = ns_scene::scene_enum::index;
  using team_type = ns_team::team_enum::team_type;

  // Binds the row and shows that party of the team's store; false, pictures kept, when the team
  // has no store or the party is missing.
  bool set_info(team_type in_team, scene_index in_scene_index, int in_set_index);
  // Binds the row to the player's side with the party's own scene and set and shows that party
  // object; false for a null party or a row without pictures.
  bool set_info(const party_info* in_party);
  // Again from the bound team's store.
  bool refresh();
  // Each slot in the picture (slot count - 1 - slot), slot 0 last; the walk stops at the first
  // slot whose picture is missing. False for a null party or one without slots.
  bool refresh(const party_info* in_party);
  // Null for a negative or out-of-range index.
  ns_pic::pic_soldier* get_item(int in_index) const;

  void onPartyRefresh(scene_index in_scene_index, int in_set_index, int in_slot);
  void onClick();

  bool add_event() override;
  bool remove_event() override;

  // Template references: the pictures, left to right.
  void add_item(ns_pic::pic_soldier* in_pic) { items_.emplace_back(in_pic); }
  team_type team() const { return team_; }
  scene_index get_scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<ns_pic::pic_soldier>> items_;
  team_type team_ = team_type::NONE;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_party
