// ns_equipment_equip::equipment_equip_dungeon_info_record: the saved sets of one battle scene
// (keyed by set number) with the scene's current set. Held by the record of save kind
// EQUIPMENT_EQUIP.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/serializer.h"
#include "src/features/equipment_equip/equipment_equip_info_record.h"

namespace ns_equipment_equip {

struct equipment_equip_dungeon_info_record {
  data_struct<std::int32_t, std::shared_ptr<equipment_equip_info_record>> items;
  std::int32_t current_set_index = 0;

  static constexpr const char* nrbf_name = "ns_equipment_equip.equipment_equip_dungeon_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = equipment_equip_dungeon_info_record;
    return std::make_tuple(field("items", &r::items), field("current_set_index", &r::current_set_index));
  }
};

}  // namespace ns_equipment_equip
