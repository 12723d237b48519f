// ns_equipment::equipment_info_record: the saved form of one owned item: its seven saved fields
// (index, level, awakening, spare cards, element, the new and lock marks). Its row and ability
// caches are rebuilt after loading. Held by equipment_info_struct_record.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_equipment {

struct equipment_info_record {
  std::int32_t equipment_index = -1;
  std::int32_t lv = 1;
  std::int32_t awakening = 0;
  std::int64_t card = 0;
  ns_property::property_enum::index property = ns_property::property_enum::index::NONE;
  bool is_new = true;
  bool is_lock = false;

  static constexpr const char* nrbf_name = "ns_equipment.equipment_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = equipment_info_record;
    return std::make_tuple(field("equipment_index", &r::equipment_index), field("lv", &r::lv),
                           field("awakening", &r::awakening), field("card", &r::card), field("property", &r::property),
                           field("is_new", &r::is_new), field("is_lock", &r::is_lock));
  }
};

}  // namespace ns_equipment
