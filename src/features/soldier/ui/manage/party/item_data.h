// ns_soldier::manage::party::item_data: one slot of the party panel: the party (scene, set) and
// the slot number.
#pragma once

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/game/scene_enum.h"

namespace ns_soldier::manage::party {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.party.item_data";

  item_data(ns_scene::scene_enum::index in_scene_index, int in_set_index, int in_slot)
      : scene_index_(in_scene_index), set_index_(in_set_index), slot_(in_slot) {}

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  int slot() const { return slot_; }

 private:
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  int slot_ = -1;
};

}  // namespace ns_soldier::manage::party
