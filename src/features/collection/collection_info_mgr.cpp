/*
 * Holds one side's collections in memory and turns them into saved bytes and back. Copies come in
 * through add_item, which creates the entry if needed, asks collection_mgr for a refresh and can
 * request a save; collection_mgr raises levels on the same entries. Saving writes only index,
 * level and copies, so loading builds new entries and the ability is computed again from the
 * level.
 */
#include "src/features/collection/collection_info_mgr.h"

#include <limits>

#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/features/collection/collection_info_record.h"
#include "src/features/collection/collection_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_collection::collection_info_mgr_saved_data>;

namespace ns_collection {

collection_info_mgr* collection_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<collection_info_mgr>(in_team);
}

bool collection_info_mgr::add_item(collection_enum::index in_index, std::int64_t in_count, bool in_is_save) {
  // An index without a row would be held for ever, counted in the save's recency figure.
  if (in_count <= 0 || !collection_mgr::instance().get_data(in_index)) return false;
  info_ptr entry = get_item(in_index);
  if (!entry) {
    entry = std::make_shared<collection_info>(in_index);
    if (!add(in_index, entry)) return false;
  }
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // Comparing with most - in_count keeps the sum from overflowing, since in_count is at least 1
  // here. With 10 copies of room left, adding 25 stops exactly at the limit.
  entry->set_count(entry->count() > most - in_count ? most : entry->count() + in_count);
  collection_mgr::instance().dispatch_refresh(in_index, false);
  if (in_is_save) save(false);
  return true;
}

bool collection_info_mgr::is_levelup_enable() const {
  for (collection_enum::index key : index_list()) {
    const info_ptr entry = get_item(key);
    if (!entry || entry->is_lv_max()) continue;
    const std::int64_t cost = collection_mgr::instance().get_levelup_cost(key, entry->lv());
    // The cost is -1 when no level-up can be priced, and any count would pass against that, so the
    // sign is tested first.
    if (cost > 0 && entry->count() >= cost) return true;
  }
  return false;
}

// --- save contract ---

bool collection_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> collection_info_mgr::save_to_data() {
  collection_info_mgr_saved_data data;
  for (collection_enum::index key : index_list()) {
    if (const info_ptr entry = get_item(key)) {
      data.items.add(key, std::make_shared<collection_info_record>(
                              collection_info_record{static_cast<std::int32_t>(key), entry->lv(), entry->count()}));
    }
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool collection_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<collection_info_mgr_saved_data>(in_bytes) != nullptr;
}

bool collection_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const auto loaded = serializer::Deserialize<collection_info_mgr_saved_data>(in_bytes);
  if (!loaded) return false;
  // Runs only after a successful decode, so bad bytes cannot cost the side what it holds.
  init();
  int dropped = 0;
  for (const collection_enum::index index : loaded->items.index_list()) {
    const std::shared_ptr<collection_info_record> saved = loaded->get_item(index);
    const int key = static_cast<int>(index);
    // The key the record is stored under decides, not the index inside it. A bad entry is skipped
    // and counted while the others still load.
    if (!saved || key < 0 || key >= static_cast<int>(collection_enum::index::END)) {
      ++dropped;
      continue;
    }
    auto entry = std::make_shared<collection_info>(index);
    // A saved level of 0 is ignored by set_lv, which leaves the new entry at its initial 0.
    entry->set_lv(saved->lv);
    entry->set_count(saved->count);
    add(index, std::move(entry));
  }
  if (dropped > 0) log_mgr::instance().log(TAG, "saved collections dropped: " + std::to_string(dropped));
  return true;
}

bool collection_info_mgr::save(bool in_is_direct) {
  // Both sides share this class; this test keeps an opponent's collections out of the player's
  // save.
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::COLLECTION,
                               ns_timer::timer_enum::type::SAVE_DELAY_COLLECTION, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_collection
