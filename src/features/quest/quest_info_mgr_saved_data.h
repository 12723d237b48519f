// ns_quest::quest_info_mgr_saved_data: the record of save kind QUEST: the current quest (NONE when
// unset), its counter and whether it started. An earlier version wrote the current quest as an
// int (quest_info_mgr_saved_data_of<std::int32_t>); that form still reads.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/features/quest/quest_enum.h"
#include "src/framework/core/serializer.h"

namespace ns_quest {

template <class Index>
struct quest_info_mgr_saved_data_of {
  Index current_index = static_cast<Index>(-1);
  std::int32_t current_count = 0;
  bool did_start = false;

  using nrbf_earlier = quest_info_mgr_saved_data_of<std::int32_t>;
  static quest_info_mgr_saved_data_of from_earlier(const nrbf_earlier& in_earlier) {
    return {static_cast<Index>(in_earlier.current_index), in_earlier.current_count, in_earlier.did_start};
  }

  static constexpr const char* nrbf_name = "ns_quest.quest_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = quest_info_mgr_saved_data_of;
    return std::make_tuple(field("current_index", &r::current_index), field("current_count", &r::current_count),
                           field("did_start", &r::did_start));
  }
};
using quest_info_mgr_saved_data = quest_info_mgr_saved_data_of<quest_enum::index>;

}  // namespace ns_quest

// The record's codecs are built once, in quest_info_mgr.cpp.
extern template struct serializer::record<ns_quest::quest_info_mgr_saved_data>;
