#include "src/features/quest/quest_info_mgr.h"

#include "src/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_quest::quest_info_mgr_saved_data>;

namespace ns_quest {

quest_info_mgr& quest_info_mgr::instance() {
  static quest_info_mgr mgr;
  return mgr;
}

bool quest_info_mgr::add_count(quest_enum::index in_index, std::int64_t in_count) {
  if (in_index == quest_enum::index::NONE || in_count <= 0) return false;
  if (data_.did_start && data_.current_index == static_cast<std::int32_t>(in_index) &&
      data_.current_count < INT32_MAX) {
    ++data_.current_count;
  }
  return true;
}

}  // namespace ns_quest
