// ns_unit::soldier::soldier_info_record: the saved form of one owned soldier (index, level,
// awakening and spare cards), and soldier_info_mgr_saved_data, the record of save kind SOLDIER:
// every owned soldier keyed by its index (through the roster's comparer) in the order first
// granted. The roster converts to and from it when it saves and loads; a save's brief record
// reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/model/battle/unit/soldier/soldier_index_comparer.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_unit::soldier {

struct soldier_info_record {
  soldier_enum::index soldier_index = soldier_enum::index::NONE;
  std::int32_t lv = 1;
  std::int32_t awakening = 0;
  std::int64_t card = 0;

  static constexpr const char* nrbf_name = "ns_unit.soldier.soldier_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("soldier_index", &soldier_info_record::soldier_index),
                           field("lv", &soldier_info_record::lv), field("awakening", &soldier_info_record::awakening),
                           field("card", &soldier_info_record::card));
  }
};

inline constexpr char soldier_info_mgr_saved_data_name[] = "ns_unit.soldier.soldier_info_mgr+saved_data";
using soldier_info_mgr_saved_data =
    saved_items<soldier_info_record, soldier_info_mgr_saved_data_name, soldier_enum::index, soldier_index_comparer>;

}  // namespace ns_unit::soldier

// The record's codecs are built once, in soldier_info_mgr.cpp.
extern template struct serializer::record<ns_unit::soldier::soldier_info_mgr_saved_data>;
