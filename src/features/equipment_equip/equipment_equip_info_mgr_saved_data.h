// ns_equipment_equip::equipment_equip_info_mgr_saved_data: the record of save kind
// EQUIPMENT_EQUIP: every battle scene's saved sets keyed by scene, and a current set index that is
// always written as 0 and never read.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/services/app/scene/scene_index_comparer.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/serializer.h"
#include "src/features/equipment_equip/equipment_equip_dungeon_info_record.h"

namespace ns_equipment_equip {

struct equipment_equip_info_mgr_saved_data {
  data_struct<ns_scene::scene_enum::index, std::shared_ptr<equipment_equip_dungeon_info_record>,
              ns_scene::scene_index_comparer::hash, ns_scene::scene_index_comparer>
      items;
  std::int32_t current_set_index = 0;

  static constexpr const char* nrbf_name = "ns_equipment_equip.equipment_equip_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = equipment_equip_info_mgr_saved_data;
    return std::make_tuple(field("items", &r::items), field("current_set_index", &r::current_set_index));
  }
};

}  // namespace ns_equipment_equip
