// ns_quest::quest_info_mgr_saved_data: the record of save kind QUEST: the current quest (-1 when
// unset), its counter and whether it started.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/serializer.h"

namespace ns_quest {

struct quest_info_mgr_saved_data {
  std::int32_t current_index = -1;
  std::int32_t current_count = 0;
  bool did_start = false;

  static constexpr const char* nrbf_name = "ns_quest.quest_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = quest_info_mgr_saved_data;
    return std::make_tuple(field("current_index", &r::current_index), field("current_count", &r::current_count),
                           field("did_start", &r::did_start));
  }
};

}  // namespace ns_quest

// The record's codecs are built once, in quest_info_mgr.cpp.
extern template struct serializer::record<ns_quest::quest_info_mgr_saved_data>;
