/*
 * Keeps the finished tutorials in one in-memory table and turns it into the bytes of its save kind
 * and back. Changes go into the table first and are then followed by a save request, so a write
 * made at once already holds them.
 */
#include "src/features/tutorial/tutorial_info_mgr.h"

#include <memory>

#include "src/framework/core/serializer_codec.h"
#include "src/services/game/timer_enum.h"
#include "src/services/save/save_request.h"

// Matches the extern template in the header; this is the one place where the record's codecs are
// instantiated.
template struct serializer::record<ns_tutorial::tutorial_info_mgr::saved_data>;

namespace ns_tutorial {

tutorial_info_mgr& tutorial_info_mgr::instance() {
  static tutorial_info_mgr mgr;
  return mgr;
}

bool tutorial_info_mgr::push_data(index in_index, bool in_need_save) {
  if (in_index == index::NONE || items_.has_item(in_index)) return false;
  items_.add(in_index, true);
  if (in_need_save) save(false);
  return true;
}

bool tutorial_info_mgr::is_exist(index in_index) const {
  if (in_index == index::NONE) return false;
  for (index i : items_.index_list()) {
    // The stored flag is the answer, so a loaded entry whose flag is false reads as not finished.
    if (i == in_index) return items_.get_item(i);
  }
  return false;
}

bool tutorial_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> tutorial_info_mgr::save_to_data() {
  saved_data record;
  record.items = items_;
  return serializer::ObjectToByteArraySerialize(record);
}

bool tutorial_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool tutorial_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  // Decoding goes into a separate record, so bytes that fail to decode leave the current table
  // untouched.
  if (!loaded) return false;
  items_ = loaded->items;
  return true;
}

bool tutorial_info_mgr::save(bool in_is_direct) {
  // No delay kind: the kind is written at once, whatever in_is_direct says.
  return save_request::request(ns_save_data::save_data_enum::type::TUTORIAL, ns_timer::timer_enum::type::NONE, 0.0f,
                               in_is_direct);
}

}  // namespace ns_tutorial
