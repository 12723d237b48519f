/*
 * Keeps one side's owned soldiers and moves them between live entries and saved records. Grants go
 * through the table row, the roster, the buffs, then a save request and a refresh. Loading decodes
 * the bytes, repairs the record and rebuilds each entry, whose stats come from the table because
 * the save holds just index, level, awakening and cards.
 */
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"

#include <algorithm>
#include <string>

#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_unit::soldier::soldier_info_mgr_saved_data>;

namespace ns_unit::soldier {

soldier_info_mgr* soldier_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<soldier_info_mgr>(in_team);
}

soldier_info_mgr::info_ptr soldier_info_mgr::get_item(team_type in_team, soldier_enum::index in_index) {
  soldier_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_item(in_index) : nullptr;
}

soldier_info_mgr::info_ptr soldier_info_mgr::add_item(soldier_enum::index in_index) {
  auto row = soldier_mgr::instance().get_data(in_index);
  if (!row) return nullptr;
  info_ptr entry = get_item(in_index);
  if (entry) {
    // A duplicate grant skips the buff rebuild: owned abilities depend on row and level, not on
    // the card count. Two grants of one soldier leave it at level 1 with 1 card.
    entry->add_card();
  } else {
    entry = std::make_shared<soldier_info>(in_index, std::move(row));
    // Must precede the buff rebuild, so that the new soldier is already in the roster when its
    // ability is to count.
    add(in_index, entry);
    // A new soldier lends its owned ability to the player's team at once.
    soldier_mgr::instance().refresh_global_buff(false, true, false);
  }
  save(false);
  soldier_mgr::instance().dispatch_refresh(in_index, false);
  return entry;
}

bool soldier_info_mgr::reset_did_refresh_stat() {
  if (count() < 1) return false;
  for (soldier_enum::index key : index_list()) {
    if (info_ptr info = get_item(key)) info->reset_did_refresh_stat();
  }
  return true;
}

// --- save contract ---

bool soldier_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> soldier_info_mgr::save_to_data() {
  saved_data data;
  for (soldier_enum::index key : index_list()) {
    const info_ptr info = get_item(key);
    if (!info) continue;
    data.items.add(key, std::make_shared<soldier_info_record>(
                            soldier_info_record{key, info->lv(), info->awakening(), info->card()}));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool soldier_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Tests that the bytes decode, no more; out-of-range numbers pass here and are repaired by
  // validate on loading.
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

int soldier_info_mgr::validate(saved_data& io_data) {
  // Accepted entries gather in a separate record, which doubles as the list of indices already
  // seen, and the source is replaced after the loop that reads it.
  saved_data fit;
  int changed = 0;
  for (soldier_enum::index key : io_data.items.index_list()) {
    const std::shared_ptr<soldier_info_record> entry = io_data.get_item(key);
    if (!entry) continue;
    const int index = static_cast<int>(entry->soldier_index);
    // Judged by the index inside the entry, not by its key. If keys 3 and 7 both hold index 3, the
    // one met first stays and the other is dropped and counted.
    if (index < 0 || index >= static_cast<int>(soldier_enum::index::END) || fit.get_item(entry->soldier_index)) {
      log_mgr::instance().log(TAG, "saved soldier dropped: index " + std::to_string(index));
      ++changed;
      continue;
    }
    soldier_info_record kept = *entry;
    kept.lv = std::max(kept.lv, 1);
    kept.awakening = std::clamp(kept.awakening, 0, soldier_enum::AWAKENING_MAX);
    kept.card = std::max<std::int64_t>(kept.card, 0);
    // A key that disagrees with its entry also counts as a change, as the entry is stored below
    // under its own index. Level 0 with -2 cards becomes level 1 with 0 cards and counts once.
    if (kept.lv != entry->lv || kept.awakening != entry->awakening || kept.card != entry->card ||
        key != entry->soldier_index) {
      log_mgr::instance().log(TAG, "saved soldier " + std::to_string(index) + " out of range: clamped");
      ++changed;
    }
    fit.items.add(kept.soldier_index, std::make_shared<soldier_info_record>(kept));
  }
  io_data = std::move(fit);
  return changed;
}

bool soldier_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  // Leaving before init() keeps the current roster when the bytes do not decode.
  if (!loaded) return false;
  validate(*loaded);
  init();
  for (soldier_enum::index key : loaded->items.index_list()) {
    const std::shared_ptr<soldier_info_record> entry = loaded->get_item(key);
    // Validation has removed null entries, so the record can be read without a check. A soldier
    // without a table row still joins with its saved numbers, but has no stats.
    add(key, std::make_shared<soldier_info>(key, entry->lv, entry->awakening, entry->card));
  }
  return true;
}

bool soldier_info_mgr::save(bool in_is_direct) {
  // Keeps an opponent's roster from being requested under the player's save kind.
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::SOLDIER,
                               ns_timer::timer_enum::type::SAVE_DELAY_SOLDIER, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_unit::soldier
