/*
 * Draws the collection page once and keeps it until collection_mgr's event_refresh reports a
 * change. The inherited did_refresh_ flag carries that state: refresh sets it, onCollectionRefresh
 * clears it. Drawing fills the grid first and then sums the player's held collections afresh for
 * the total line.
 */
#include "src/features/trophy/ui/manage/collection/part_collection.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"

namespace ns_trophy::manage::collection {

void part_collection::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_total_.get(), "txt_total");
  u.check_null(TAG, list_.get(), "list");
}

bool part_collection::add_event() {
  // The base's answer decides: if it refuses, nothing is subscribed. remove_event follows the same
  // rule, which keeps adds and removes paired.
  if (!part_abstract::add_event()) return false;
  ns_collection::collection_mgr::instance().event_refresh.add(this, &part_collection::onCollectionRefresh);
  return true;
}

bool part_collection::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_collection::collection_mgr::instance().event_refresh.remove(this, &part_collection::onCollectionRefresh);
  return true;
}

bool part_collection::refresh(const obj_list& in_obj_list) {
  (void)in_obj_list;
  if (did_refresh_) return false;
  is_first_refresh_ = false;
  // Set whatever make_list and set_total return, so a page without its widgets also counts as
  // drawn until the next collection refresh.
  did_refresh_ = true;
  make_list();
  set_total();
  return true;
}

bool part_collection::make_list() {
  list* cells = list_.get();
  return cells && cells->make_items();
}

bool part_collection::set_total() {
  engine::ui::text* txt = txt_total_.get();
  if (!txt) return false;
  std::unique_ptr<ns_collection::collection_total_data> total = make_collection_total_data();
  // With nothing held, a fresh total stands in, so the line is still rewritten and shown instead
  // of keeping its old text.
  if (!total) total = std::make_unique<ns_collection::collection_total_data>();
  const lang_mgr& lang = lang_mgr::instance();
  txt->set_text(lang.get_text("COLLECTION_TOTAL") + " " + lang.get_text("ATK") + " " +
                str_stat(total.get(), ability_index::ATK_PERCENT_ADD_GLOBAL) + " / " + lang.get_text("HP") + " " +
                str_stat(total.get(), ability_index::HP_PERCENT_ADD_GLOBAL) + " / " + lang.get_text("CRITICAL_RATIO") +
                " " + str_stat(total.get(), ability_index::CRITICAL_RATIO_ADD_GLOBAL));
  util_mgr::instance().set_visible_obj(txt, true);
  return true;
}

std::unique_ptr<ns_collection::collection_total_data> part_collection::make_collection_total_data() {
  const ns_collection::collection_info_mgr& mine = ns_collection::collection_info_mgr_my::instance();
  if (mine.count() == 0) return nullptr;
  auto total = std::make_unique<ns_collection::collection_total_data>();
  for (ns_collection::collection_enum::index key : mine.index_list()) {
    const auto entry = mine.get_item(key);
    // Missing entries and those below level 1 add nothing to the sums.
    if (!entry || entry->lv() < 1) continue;
    // Must precede the ability() read, which passes the refreshed stat to the total.
    entry->refresh_stat(true);
    total->add_item(entry->ability().get());
  }
  return total;
}

std::string part_collection::str_stat(const ns_collection::collection_total_data* in_total, ability_index in_index) {
  if (!in_total || in_index == ability_index::NONE) return "";
  const util_mgr& u = util_mgr::instance();
  const float v = in_total->get_ratio(in_index);
  std::string text = u.str_percent(v, true);
  // Zero gets the plus too: 0.0 and 0.05 are prefixed with "+", while -0.05 keeps the text as
  // str_percent made it.
  if (v >= 0.0f) text = "+" + text;
  return u.str_color(text, "#FFFFFF");
}

void part_collection::onCollectionRefresh(ns_collection::collection_enum::index in_index) {
  (void)in_index;
  // Cleared first, because refresh returns false while it is set. A hidden page stays stale and is
  // drawn at its next refresh.
  did_refresh_ = false;
  if (is_active_and_enabled()) refresh(nullptr);
}

void part_collection::onLevelupAllClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_collection::collection_mgr::instance().do_levelup_all();
}

}  // namespace ns_trophy::manage::collection
