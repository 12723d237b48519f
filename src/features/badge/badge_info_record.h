// ns_badge::badge_info_record: the saved form of one owned badge (its index), and
// badge_info_mgr_saved_data, the record of save kind BADGE: every owned badge keyed by its index,
// through the badges' comparer, in the order gained (an earlier version keyed it by int, and that
// form still reads). The live store converts to and from it when it saves or loads; a save's
// brief record reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/features/badge/badge_enum.h"
#include "src/features/badge/badge_index_comparer.h"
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
using badge_info_mgr_saved_data =
    rekeyed_saved_items<badge_info_record, badge_info_mgr_saved_data_name, badge_enum::index, badge_index_comparer>;

}  // namespace ns_badge

// The record's codecs are built once, in badge_info_mgr.cpp.
extern template struct serializer::record<ns_badge::badge_info_mgr_saved_data>;
