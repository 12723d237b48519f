#include "src/features/quest/quest_info_mgr.h"

#include "src/framework/core/serializer_codec.h"
#include "src/features/quest/quest_mgr.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_quest::quest_info_mgr_saved_data>;

namespace ns_quest {

quest_info_mgr& quest_info_mgr::instance() {
  static quest_info_mgr mgr;
  return mgr;
}

bool quest_info_mgr::add_count(quest_enum::index in_index, std::int64_t in_count) {
  if (in_index == quest_enum::index::NONE || in_count <= 0) return false;
  if (data_.did_start && data_.current_index == in_index && data_.current_count < INT32_MAX) {
    ++data_.current_count;
    quest_mgr::instance().dispatch_refresh();
  }
  return true;
}

quest_enum::state quest_info_mgr::current_state() const {
  if (current_index() < 0) return quest_enum::state::NONE;
  return data_.did_start ? quest_enum::state::ING : quest_enum::state::READY;
}

bool quest_info_mgr::set_step(quest_enum::index in_index, quest_enum::step in_step) {
  if (in_index == quest_enum::index::NONE || in_step == quest_enum::step::NONE) return false;
  if (data_.current_index != in_index || current_state() != quest_enum::state::ING) {
    return false;
  }
  current_step_ = in_step;
  event_guide_refresh.raise();
  return true;
}

}  // namespace ns_quest
