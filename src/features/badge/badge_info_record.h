// ns_badge::badge_info_record: the saved form of one owned badge (its index), and
// badge_info_mgr_saved_data, the record of save kind BADGE: every owned badge keyed by its index
// in the order gained. The live store converts to and from it when it saves or loads; a
// save's brief record reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_badge {

struct badge_info_record {
  std::int32_t index_ = -1;

  static constexpr const char* nrbf_name = "ns_badge.badge_info";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("index_", &badge_info_record::index_));
  }
};

inline constexpr char badge_info_mgr_saved_data_name[] = "ns_badge.badge_info_mgr+saved_data";
using badge_info_mgr_saved_data = saved_items<badge_info_record, badge_info_mgr_saved_data_name>;

}  // namespace ns_badge

// The record's codecs are built once, in badge_info_mgr.cpp.
extern template struct serializer::record<ns_badge::badge_info_mgr_saved_data>;
