// ns_berserker_equip::berserker_equip_info: one set of a battle scene, naming the berserker form
// the hero takes there (DEFAULT in a new set; never NONE). Owned by its side's store
// (berserker_equip_info_mgr).
#pragma once

#include "src/services/game/scene_enum.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"

namespace ns_berserker_equip {

class berserker_equip_info {
 public:
  static constexpr const char* TAG = "ns_berserker_equip.berserker_equip_info";
  using index = ns_berserker::berserker_enum::index;

  berserker_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index)
      : scene_index_(in_scene_index), set_index_(in_set_index) {}

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  index berserker_index() const { return berserker_index_; }
  // Writing NONE is ignored.
  void set_berserker_index(index in_index) {
    if (in_index != index::NONE) berserker_index_ = in_index;
  }
  // False for NONE.
  bool is_equipped(index in_index) const { return in_index != index::NONE && in_index == berserker_index_; }
  // DEFAULT back in the set.
  void reset() { berserker_index_ = index::DEFAULT; }
  void init() { reset(); }
  // Takes the source's form (a source holding NONE leaves this set); false for a null source.
  bool clone(const berserker_equip_info* in_source) {
    if (!in_source) return false;
    set_berserker_index(in_source->berserker_index());
    return true;
  }

 private:
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  index berserker_index_ = index::DEFAULT;
};

}  // namespace ns_berserker_equip
