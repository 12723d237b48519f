// ns_trophy::trophy_info_record: the saved form of one owned trophy (its index, level and spare
// cards), and trophy_info_mgr_saved_data, the record of save kind TROPHY: every owned trophy
// keyed by its index in the order first received. The live store converts to and from it when
// the trophy rules save; a save's brief record reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_trophy {

struct trophy_info_record {
  std::int32_t index = -1;
  std::int32_t lv = 1;
  std::int64_t count = 0;

  static constexpr const char* nrbf_name = "ns_trophy.trophy_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("index", &trophy_info_record::index), field("lv", &trophy_info_record::lv),
                           field("count", &trophy_info_record::count));
  }
};

inline constexpr char trophy_info_mgr_saved_data_name[] = "ns_trophy.trophy_info_mgr+saved_data";
using trophy_info_mgr_saved_data = saved_items<trophy_info_record, trophy_info_mgr_saved_data_name>;

}  // namespace ns_trophy

// The record's codecs are built once, in trophy_info_mgr.cpp.
extern template struct serializer::record<ns_trophy::trophy_info_mgr_saved_data>;
