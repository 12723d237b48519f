/*
 * Keeps the forms one side owns and converts them to and from the saved record. add_item,
 * add_level and reset change the live store and then request a delayed save; save_to_data builds
 * the bytes from whatever the store holds when it is called. Loading goes the other way, replaces
 * the store's content and requests no save.
 */
#include "src/features/berserker/berserker_info_mgr.h"

#include <string>

#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/serializer_codec.h"
#include "src/features/berserker/berserker_info_record.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_berserker::berserker_info_mgr_saved_data>;

namespace ns_berserker {

berserker_info_mgr& berserker_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::team_store_or_my<berserker_info_mgr>(in_team);
}

berserker_info_mgr::info_ptr berserker_info_mgr::get_item(team_type in_team, berserker_enum::index in_index) {
  return get_info_mgr(in_team).get_item(in_index);
}

bool berserker_info_mgr::add_item(berserker_enum::index in_index) {
  if (in_index == berserker_enum::index::NONE || get_item(in_index)) return false;
  if (!add(in_index, std::make_shared<berserker_info>(in_index))) return false;
  save(false);
  return true;
}

bool berserker_info_mgr::add_level(berserker_enum::index in_index, std::int64_t in_lv) {
  if (in_lv <= 0) return false;
  const info_ptr owned = get_item(in_index);
  if (!owned) return false;
  // A sum past the 64-bit range would turn negative: set_lv keeps the level then.
  const std::int64_t sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(owned->lv()) +
                                                     static_cast<std::uint64_t>(in_lv));
  // Level 5 plus 3 stores 8. Both operands are non-negative signed values, so an overflowing
  // unsigned sum still fits 64 bits and always comes back negative, which set_lv ignores; the save
  // is requested and true returned even then.
  owned->set_lv(sum);
  save(false);
  return true;
}

// --- save contract ---

bool berserker_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> berserker_info_mgr::save_to_data() {
  berserker_info_mgr_saved_data data;
  for (berserker_enum::index key : index_list()) {
    if (const info_ptr owned = get_item(key)) {
      data.items.add(key, std::make_shared<berserker_info_record>(berserker_info_record{owned->index(), owned->lv()}));
    }
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool berserker_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Decodes into a temporary record that is dropped at once, so the live store stays as it was.
  return serializer::Deserialize<berserker_info_mgr_saved_data>(in_bytes) != nullptr;
}

bool berserker_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const auto loaded = serializer::Deserialize<berserker_info_mgr_saved_data>(in_bytes);
  if (!loaded) return false;
  // Emptied only after the bytes have decoded, so a failed load keeps the former forms, and a
  // successful one leaves none that the save lacks.
  init();
  int dropped = 0;
  for (const berserker_enum::index index : loaded->items.index_list()) {
    const std::shared_ptr<berserker_info_record> entry = loaded->get_item(index);
    if (!entry || static_cast<int>(index) < 0) {
      ++dropped;
      continue;
    }
    // The table key becomes the form's index; the index inside the entry is not consulted. A
    // negative saved level is ignored by set_lv, which leaves the new form at level 1.
    auto owned = std::make_shared<berserker_info>(index);
    owned->set_lv(entry->lv);
    add(index, std::move(owned));
  }
  if (dropped > 0) log_mgr::instance().log(TAG, "saved forms dropped: " + std::to_string(dropped));
  return true;
}

bool berserker_info_mgr::save(bool in_is_direct) {
  // The methods above ignore this result, so on the opponent's store they still change the forms
  // in memory and return true, with no save requested.
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::BERSERKER,
                               ns_timer::timer_enum::type::SAVE_DELAY_BERSERKER, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_berserker
