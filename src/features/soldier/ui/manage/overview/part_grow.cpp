/*
 * Holds the steps shared by the growth pages. take_soldier unpacks the overview's parameters and
 * remembers the soldier's index; tapped_entry later turns that index into the player's entry, so a
 * page must have been refreshed before a tap can do anything.
 */
#include "src/features/soldier/ui/manage/overview/part_grow.h"

#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_soldier::manage::overview {

void part_grow::set_title(const char* in_what_key) {
  const lang_mgr& lang = lang_mgr::instance();
  util_mgr::instance().set_text(txt_title_.get(),
                                lang_mgr::fill_placeholders(lang.get_text("GROW_TITLE"), {lang.get_text(in_what_key)}), "");
}

bool part_grow::take_soldier(const obj_list& in_obj_list, std::shared_ptr<ns_unit::soldier::soldier_data>& out_row,
                             std::shared_ptr<ns_unit::soldier::soldier_info>& out_entry) {
  // Two are enough because the scene at position 2 is not read here.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& u = util_mgr::instance();
  out_row = u.unpack<std::shared_ptr<ns_unit::soldier::soldier_data>>(in_obj_list, 0, nullptr);
  if (!out_row) return false;
  out_entry = u.unpack<std::shared_ptr<ns_unit::soldier::soldier_info>>(in_obj_list, 1, nullptr);
  // Stored only after the row is known to be present; a rejected call keeps the previous index and
  // flags.
  soldier_index_ = out_row->soldier_index();
  is_first_refresh_ = false;
  did_refresh_ = true;
  return true;
}

void part_grow::set_help(const char* in_key, std::int64_t in_need, bool in_is_max) {
  const util_mgr& u = util_mgr::instance();
  // A need of 0 hides the line, and so does the maximum whatever the need; a need of 30 below the
  // maximum shows it.
  if (in_need < 1 || in_is_max) {
    u.set_visible_obj(txt_help_.get(), false);
    return;
  }
  u.set_text(txt_help_.get(), lang_mgr::fill_placeholders(lang_mgr::instance().get_text(in_key), {u.str_num(in_need)}),
             "");
  u.set_visible_obj(txt_help_.get(), true);
}

std::shared_ptr<ns_unit::soldier::soldier_info> part_grow::tapped_entry() const {
  if (soldier_index_ == ns_unit::soldier::soldier_enum::index::NONE) return nullptr;
  // A touch made while scrolling must not count as a press that grows the soldier.
  if (game_info_mgr::instance().is_scrolling()) return nullptr;
  return ns_unit::soldier::soldier_info_mgr_my::instance().get_item(soldier_index_);
}

}  // namespace ns_soldier::manage::overview
