// ns_berserker::berserker_info_record: the saved form of one owned berserker form (its index and
// level), and berserker_info_mgr_saved_data, the record of save kind BERSERKER: every owned form
// keyed by its index in the order bought. The live store converts to and from it when the
// berserker rules save; a save's brief record reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_berserker {

struct berserker_info_record {
  std::int32_t index = -1;
  std::int64_t lv = 1;

  static constexpr const char* nrbf_name = "ns_berserker.berserker_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("index", &berserker_info_record::index), field("lv", &berserker_info_record::lv));
  }
};

inline constexpr char berserker_info_mgr_saved_data_name[] = "ns_berserker.berserker_info_mgr+saved_data";
using berserker_info_mgr_saved_data = saved_items<berserker_info_record, berserker_info_mgr_saved_data_name>;

}  // namespace ns_berserker

// The record's codecs are built once, in berserker_info_mgr.cpp.
extern template struct serializer::record<ns_berserker::berserker_info_mgr_saved_data>;
