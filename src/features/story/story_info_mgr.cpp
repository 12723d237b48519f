/*
 * Keeps the table of seen stories and converts it to and from bytes for the save system. Pushes
 * and resets change the table first and then ask for a delayed write; saving wraps a copy of the
 * table in a record, and loading replaces the whole table.
 */
#include "src/features/story/story_info_mgr.h"

#include <memory>

#include "src/services/game/timer_enum.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/save/save_request.h"

template struct serializer::record<ns_story::story_info_mgr::saved_data>;

namespace ns_story {

story_info_mgr& story_info_mgr::instance() {
  static story_info_mgr mgr;
  return mgr;
}

bool story_info_mgr::push_data(index in_index) {
  if (in_index == index::NONE || is_exist(in_index)) return false;
  items_.add(in_index, true);
  save(false);
  return true;
}

bool story_info_mgr::is_exist(index in_index) const {
  // An entry stored as false counts as unseen, so being in the table isn't enough.
  return in_index != index::NONE && items_.has_item(in_index) && items_.get_item(in_index);
}

bool story_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> story_info_mgr::save_to_data() {
  saved_data record;
  record.items = items_;
  return serializer::ObjectToByteArraySerialize(record);
}

bool story_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool story_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  // Bytes that don't decode leave the current table as it was.
  if (!loaded) return false;
  items_ = loaded->items;
  return true;
}

bool story_info_mgr::save(bool in_is_direct) {
  return save_request::request(ns_save_data::save_data_enum::type::STORY,
                               ns_timer::timer_enum::type::SAVE_DELAY_STORY, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_story
