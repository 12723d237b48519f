// ns_ad::ad_info: the watch record of one advert kind in the current advert period (completed
// watches, and the game-clock second from which it may be watched again), and
// ad_info_mgr_saved_data, the record of save kind AD: the records keyed by kind in the order made.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/features/ad/ad_enum.h"
#include "src/features/ad/ad_index_comparer.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_ad {

struct ad_info {
  ad_enum::index type = ad_enum::index::NONE;
  std::int32_t watch_count = 0;
  std::int64_t cooltime_end_sec = 0;

  static constexpr const char* nrbf_name = "ns_ad.ad_info";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("type", &ad_info::type),
                           engine::nrbf::field("watch_count", &ad_info::watch_count),
                           engine::nrbf::field("cooltime_end_sec", &ad_info::cooltime_end_sec));
  }
};

inline constexpr char ad_info_mgr_saved_data_name[] = "ns_ad.ad_info_mgr+saved_data";
using ad_info_mgr_saved_data = saved_items<ad_info, ad_info_mgr_saved_data_name, ad_enum::index, ad_type_comparer>;

}  // namespace ns_ad

// The record's codecs are built once, in ad_info_mgr.cpp.
extern template struct serializer::record<ns_ad::ad_info_mgr_saved_data>;
