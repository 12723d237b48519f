/*
 * Draws the trophy page and rebuilds its grid when the sort order or a trophy changes.
 * did_refresh_ makes refresh a one-time step until a trophy event reaches the hidden page. The
 * order is read from the dropdown at each rebuild, not stored here.
 */
#include "src/features/trophy/ui/manage/trophy/part_trophy.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy::manage::trophy {

void part_trophy::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, sort_list_.get(), "sort_list");
  // Subscribed here and not in add_event, so remove_event leaves the sort callback in place.
  if (sort_list_) sort_list_->event_refresh.add(this, &part_trophy::onSortRefresh);
}

bool part_trophy::add_event() {
  if (!part_abstract::add_event()) return false;
  trophy_mgr::instance().event_refresh.add(this, &part_trophy::onTrophyRefresh);
  return true;
}

bool part_trophy::remove_event() {
  if (!part_abstract::remove_event()) return false;
  trophy_mgr::instance().event_refresh.remove(this, &part_trophy::onTrophyRefresh);
  return true;
}

bool part_trophy::refresh(const obj_list& in_obj_list) {
  (void)in_obj_list;
  if (did_refresh_) return false;
  // Must come before make_list, which reads the dropdown's order. Later refreshes skip it and so
  // keep the player's choice.
  if (is_first_refresh_) reset_sort_list(sort_type::HAVE);
  is_first_refresh_ = false;
  did_refresh_ = true;
  make_list();
  return true;
}

bool part_trophy::make_list() {
  list* cells = list_.get();
  return cells && cells->make_items(current_sort_type());
}

void part_trophy::onSortRefresh(sort_type in_sort_type) {
  (void)in_sort_type;
  // Goes past did_refresh_, since a new order needs a rebuild even on a page already drawn.
  make_list();
}

void part_trophy::onTrophyRefresh(int in_trophy_index) {
  (void)in_trophy_index;
  if (is_active_and_enabled()) {
    make_list();
  } else {
    // Only marks the page, so several events while hidden cost one rebuild at the next refresh.
    did_refresh_ = false;
  }
}

void part_trophy::onLevelupAllClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  trophy_mgr::instance().do_levelup_all();
}

void part_trophy::reset_sort_list(sort_type in_sort_type) {
  if (sort_list_) sort_list_->set_current_sort_type(in_sort_type);
}

part_trophy::sort_type part_trophy::current_sort_type() const {
  return sort_list_ ? sort_list_->current_sort_type() : sort_type::NONE;
}

}  // namespace ns_trophy::manage::trophy
