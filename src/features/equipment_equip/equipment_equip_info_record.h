// ns_equipment_equip::equipment_equip_info_record: the saved form of one equip set: its scene, its
// number within the scene and the equipment index in each type's slot (-1 for empty). Held by
// equipment_equip_dungeon_info_record.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/scene_enum.h"
#include "src/framework/core/serializer.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment/equipment_type_comparer.h"

namespace ns_equipment_equip {

struct equipment_equip_info_record {
  using slot_table = data_struct<ns_equipment::equipment_enum::type, std::int32_t,
                                 std::hash<ns_equipment::equipment_enum::type>, ns_equipment::equipment_type_comparer>;

  ns_scene::scene_enum::index scene_index = ns_scene::scene_enum::index::NONE;
  std::int32_t set_index = -1;
  slot_table items;

  static constexpr const char* nrbf_name = "ns_equipment_equip.equipment_equip_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = equipment_equip_info_record;
    return std::make_tuple(field("scene_index", &r::scene_index), field("set_index", &r::set_index),
                           field("items", &r::items));
  }
};

}  // namespace ns_equipment_equip
