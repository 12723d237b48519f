// ns_collection::collection_mgr: the collection facade: the table lookup, the collection
// picture and the copies a level-up costs. Plain process-wide manager, main thread only.
// least form: no level-up rules or team buff (they come with the collection rules).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/battle/objects/global_buff/util_global_buff_part.h"
#include "src/features/collection/collection_data.h"

namespace ns_collection {

class collection_mgr {
 public:
  static constexpr const char* TAG = "ns_collection.collection_mgr";

  static collection_mgr& instance();

  // Null for NONE or a collection without a row.
  std::shared_ptr<collection_data> get_data(collection_enum::index in_index) const;
  // Copies needed to rise from that level: count_start + count_add x level; -1 without a row,
  // below level 0, at the cap, or when the row's cost fields are not set.
  std::int64_t get_levelup_cost(collection_enum::index in_index, int in_lv) const;
  // The sprite named by the collection index in atlas COLLECTION_PIC; null for a null row or a
  // negative index.
  engine::sprites::sprite_ptr get_pic(const collection_data* in_data) const;
  engine::sprites::sprite_ptr get_pic(collection_enum::index in_index) const {
    return get_pic(get_data(in_index).get());
  }
  // The row's localised name; "" without a row.
  std::string str_name(collection_enum::index in_index) const {
    const std::shared_ptr<collection_data> row = get_data(in_index);
    return row ? row->name : std::string();
  }

  // Rebuilds the team-wide buff part COLLECTION: the ability of every collection of the side at level 1 or more; false
  // (store untouched) for scene or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);

 private:
  collection_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::COLLECTION};
};

}  // namespace ns_collection
