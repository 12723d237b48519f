/*
 * Passes one team, scene and set on to the four strips of a deck panel.
 */
#include "src/features/dungeon/ui/overview/deck.h"

namespace ns_dungeon::overview {

// The three values are stored first because the setters read them from the fields. Their results
// are dropped, so a missing strip does not keep the others from being filled.
bool deck::set_info(team_type in_team, scene_index in_scene_index, int in_set_index) {
  team_ = in_team;
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  set_party();
  set_equipment();
  set_berserker();
  set_skill();
  return true;
}

bool deck::set_party() {
  if (!party_) return false;
  party_->set_info(team_, scene_index_, set_index_);
  return true;
}

bool deck::set_equipment() {
  if (!equipment_) return false;
  equipment_->set_info(team_, scene_index_, set_index_);
  return true;
}

bool deck::set_berserker() {
  if (!berserker_) return false;
  berserker_->set_info(team_, scene_index_, set_index_);
  return true;
}

bool deck::set_skill() {
  if (!skill_) return false;
  skill_->set_info(team_, scene_index_, set_index_);
  return true;
}

// Only binds the strips; they show nothing of a set until set_info runs.
void deck::set_widgets(const widgets& in_w) {
  party_ = in_w.party;
  equipment_ = in_w.equipment;
  berserker_ = in_w.berserker;
  skill_ = in_w.skill;
}

}  // namespace ns_dungeon::overview
