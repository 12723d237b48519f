// ns_equipment::equipment_info_struct_record: the saved form of the owned items of one equipment
// type (its type and its items keyed by equipment index, in the order received), and
// equipment_info_mgr_saved_data, the record of save kind EQUIPMENT: one such struct per type.
// The store converts to and from it when it saves and loads; a save's brief record reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment/equipment_info_record.h"
#include "src/features/equipment/equipment_type_comparer.h"

namespace ns_equipment {

struct equipment_info_struct_record {
  equipment_enum::type type = equipment_enum::type::NONE;
  data_struct<std::int32_t, std::shared_ptr<equipment_info_record>> items;

  static constexpr const char* nrbf_name = "ns_equipment.equipment_info_struct";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("type", &equipment_info_struct_record::type),
                           field("items", &equipment_info_struct_record::items));
  }
};

inline constexpr char equipment_info_mgr_saved_data_name[] = "ns_equipment.equipment_info_mgr+saved_data";
using equipment_info_mgr_saved_data = saved_items<equipment_info_struct_record, equipment_info_mgr_saved_data_name,
                                                  equipment_enum::type, equipment_type_comparer>;

}  // namespace ns_equipment

// The record's codecs are built once, in equipment_info_mgr.cpp.
extern template struct serializer::record<ns_equipment::equipment_info_mgr_saved_data>;
