// ns_badge_equip::badge_equip_info: one badge equip set of a battle scene: the badge worn in it,
// NONE (-1) when none. Owned by its side's store (badge_equip_info_mgr).
#pragma once

#include "src/services/game/scene_enum.h"
#include "src/features/badge/badge_enum.h"

namespace ns_badge_equip {

class badge_equip_info {
 public:
  using badge_index_type = ns_badge::badge_enum::index;

  // A set of that scene and number with no badge.
  badge_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index)
      : scene_index_(in_scene_index), set_index_(in_set_index) {}

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  badge_index_type badge_index() const { return badge_index_; }
  void set_badge_index(badge_index_type in_badge_index) { badge_index_ = in_badge_index; }
  // Whether this set wears exactly that badge; false for a badge below 0.
  bool is_equipped(badge_index_type in_badge_index) const {
    return static_cast<int>(in_badge_index) >= 0 && badge_index_ == in_badge_index;
  }
  // No badge.
  void reset() { badge_index_ = badge_index_type::NONE; }
  // The source's badge; false for no source.
  bool clone(const badge_equip_info* in_src) {
    if (!in_src) return false;
    badge_index_ = in_src->badge_index_;
    return true;
  }

 private:
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  badge_index_type badge_index_ = badge_index_type::NONE;
};

}  // namespace ns_badge_equip
