/*
 * Keeps the heroes of one side by index and carries them to and from their saved form. Saving
 * writes index, experience and awakening; loading decodes the bytes, repairs the record with
 * validate, and only then replaces the roster, with each hero_info deriving its level and stats
 * again. Both sides share this code, but save refuses any team other than the player's.
 */
#include "src/model/battle/unit/hero/hero_info_mgr.h"

#include <algorithm>
#include <string>

#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_unit::hero::hero_info_mgr_saved_data>;

namespace ns_unit::hero {

hero_info_mgr* hero_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<hero_info_mgr>(in_team);
}

hero_info_mgr::info_ptr hero_info_mgr::get_item(team_type in_team, hero_enum::index in_index) {
  hero_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_item(in_index) : nullptr;
}

int hero_info_mgr::get_lv(hero_enum::index in_index) const {
  info_ptr info = get_item(in_index);
  return info ? info->lv() : -1;
}

hero_info_mgr::info_ptr hero_info_mgr::add_item(hero_enum::index in_index) {
  // Null covers both a hero without a row and one already owned, so callers can't tell the two
  // apart by the result.
  if (!hero_mgr::instance().get_data(in_index) || get_item(in_index)) return nullptr;
  auto made = std::make_shared<hero_info>(in_index);
  add(in_index, made);
  save(false);
  // Raised after the entry is in the roster, so a listener that looks the hero up finds it.
  hero_mgr::instance().dispatch_refresh(in_index, false);
  return made;
}

bool hero_info_mgr::reset_play_data() {
  if (count() < 1) return false;
  for (hero_enum::index key : index_list()) {
    if (info_ptr info = get_item(key)) info->reset_play_data();
  }
  return true;
}

bool hero_info_mgr::reset_did_refresh_stat() {
  if (count() < 1) return false;
  for (hero_enum::index key : index_list()) {
    if (info_ptr info = get_item(key)) info->reset_did_refresh_stat();
  }
  return true;
}

// The inverse of get_data_index. Positions follow the current key order, so they shouldn't be kept
// across a change to the roster.
hero_info_mgr::info_ptr hero_info_mgr::get_item_using_index(int in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return get_item(index_list()[static_cast<std::size_t>(in_position)]);
}

int hero_info_mgr::get_data_index(hero_enum::index in_index) const {
  if (in_index == hero_enum::index::NONE) return -1;
  const auto& keys = index_list();
  const auto at = std::find(keys.begin(), keys.end(), in_index);
  return at == keys.end() ? -1 : static_cast<int>(at - keys.begin());
}

// --- save contract ---

bool hero_info_mgr::reset() {
  // The result is true for the opponent's roster too, although the save request below is refused
  // there.
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> hero_info_mgr::save_to_data() {
  saved_data data;
  for (hero_enum::index key : index_list()) {
    const info_ptr info = get_item(key);
    if (!info) continue;
    // The level is left out because it follows from the experience on load.
    data.items.add(key, std::make_shared<hero_info_record>(hero_info_record{key, info->exp(), info->awakening()}));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool hero_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Tests only that the bytes decode; values out of range still pass, since load_from_data repairs
  // them.
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

int hero_info_mgr::validate(saved_data& io_data) {
  // Accepted entries go into a second record, which is what reveals repeats: an index already in
  // it was taken by an earlier entry, and the first one wins.
  saved_data fit;
  int changed = 0;
  for (hero_enum::index key : io_data.items.index_list()) {
    const std::shared_ptr<hero_info_record> entry = io_data.get_item(key);
    if (!entry) continue;
    const int index = static_cast<int>(entry->index);
    // The entry's own index decides, not the key it was stored under. END itself is already out of
    // range.
    if (index < 0 || index >= static_cast<int>(hero_enum::index::END) || fit.get_item(entry->index)) {
      log_mgr::instance().log(TAG, "saved hero dropped: index " + std::to_string(index));
      ++changed;
      continue;
    }
    // A copy, so the original values remain for the comparison that counts changes.
    hero_info_record kept = *entry;
    kept.exp = std::max<std::int64_t>(kept.exp, 0);
    kept.awakening = std::clamp(kept.awakening, 0, hero_enum::AWAKENING_LV_MAX);
    // An entry counts once however many values differ: experience -50 with a negative awakening
    // becomes 0 and 0 and adds 1. A key that disagrees with the index counts too.
    if (kept.exp != entry->exp || kept.awakening != entry->awakening || key != entry->index) {
      log_mgr::instance().log(TAG, "saved hero " + std::to_string(index) + " out of range: clamped");
      ++changed;
    }
    // Filed under its own index, so an entry with index 3 found under key 2 moves to key 3.
    // Loading relies on key and index agreeing.
    fit.items.add(kept.index, std::make_shared<hero_info_record>(kept));
  }
  io_data = std::move(fit);
  return changed;
}

bool hero_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  // Leaving before init keeps the present roster when the bytes can't be decoded.
  if (!loaded) return false;
  validate(*loaded);
  init();
  for (hero_enum::index key : loaded->items.index_list()) {
    const std::shared_ptr<hero_info_record> entry = loaded->get_item(key);
    // The entry can't be null, as validate adds none. A hero whose table row is missing still
    // joins the roster, with level -1 and no stats, so its experience and awakening survive the
    // next save.
    add(key, std::make_shared<hero_info>(key, entry->exp, entry->awakening));
  }
  return true;
}

bool hero_info_mgr::save(bool in_is_direct) {
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::HERO, ns_timer::timer_enum::type::SAVE_DELAY_HERO,
                               SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_unit::hero
