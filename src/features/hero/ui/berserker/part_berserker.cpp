/*
 * Runs the berserker page: it takes the scene and set from refresh, has the list built once and
 * redraws it afterwards. Between refreshes it listens to form changes, equip changes and the
 * closing of the brief. A change that arrives while the page is not active only marks it stale.
 */
#include "src/features/hero/ui/berserker/part_berserker.h"

#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"

namespace ns_hero::manage::berserker {

void part_berserker::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool part_berserker::add_event() {
  // The base decides whether this call may subscribe; stopping on false keeps the three handlers
  // from being added again. remove_event has to take off the same three.
  if (!part_abstract::add_event()) return false;
  auto& forms = ns_berserker::berserker_mgr::instance();
  forms.event_refresh.add(this, &part_berserker::onBerserkerRefresh);
  forms.event_brief_hide.add(this, &part_berserker::onBriefHide);
  ns_berserker_equip::berserker_equip_mgr::instance().event_refresh.add(this, &part_berserker::onBerserkerEquipRefresh);
  return true;
}

bool part_berserker::remove_event() {
  if (!part_abstract::remove_event()) return false;
  auto& forms = ns_berserker::berserker_mgr::instance();
  forms.event_refresh.remove(this, &part_berserker::onBerserkerRefresh);
  forms.event_brief_hide.remove(this, &part_berserker::onBriefHide);
  ns_berserker_equip::berserker_equip_mgr::instance().event_refresh.remove(this,
                                                                          &part_berserker::onBerserkerEquipRefresh);
  return true;
}

bool part_berserker::refresh(const obj_list& in_obj_list) {
  // Entry 0 is the scene and entry 1 the set. A shorter list is refused before any field changes.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& u = util_mgr::instance();
  scene_index_ = u.unpack<scene_index_t>(in_obj_list, 0, scene_index_t::NONE);
  set_index_ = u.unpack<int>(in_obj_list, 1, -1);
  if (is_first_refresh_) {
    // Cleared whatever make_list returns, so the calls that follow redraw instead of building
    // again.
    is_first_refresh_ = false;
    make_list();
  } else {
    refresh_list();
  }
  did_refresh_ = true;
  return true;
}

bool part_berserker::make_list() { return list_ && list_->make_items(scene_index_, set_index_); }

bool part_berserker::refresh_list() { return list_ && list_->refresh(nullptr); }

bool part_berserker::unselect_item() { return list_ && list_->unselect_current_item(); }

// Drawing is put off while the page is inactive or disabled: clearing did_refresh_ records that
// the grid is out of date, and refresh sets it again.
void part_berserker::redraw_or_stale() {
  if (game_obj().active_in_hierarchy() && enabled()) {
    refresh_list();
  } else {
    did_refresh_ = false;
  }
}

// The index is ignored, since a change to any form redraws the whole grid.
void part_berserker::onBerserkerRefresh(item_data::berserker_index_t) { redraw_or_stale(); }

void part_berserker::onBerserkerEquipRefresh(scene_index_t, int) { redraw_or_stale(); }

void part_berserker::onBriefHide() { unselect_item(); }

}  // namespace ns_hero::manage::berserker
