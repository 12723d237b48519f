/*
 * Keeps one kind's ids for a side and makes its units, while the units themselves are looked up
 * through the side's team by id. An id comes from add_item_id, travels in the make record to
 * make_item, and enters this list only through add_unit_id. The queries walk the ids and skip
 * those for which the team no longer has a unit.
 */
#include "src/model/battle/unit/unit_list_abstract.h"

#include <algorithm>
#include <string>

#include "engine/core/ref.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_factory.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/framework/core/log_mgr.h"

namespace ns_unit {

bool unit_list_abstract::init() {
  unit_id_items_ = std::make_unique<std::vector<int>>();
  // Starting at the base makes base + 1 the first id handed out.
  item_last_id_ = item_default_id_;
  return true;
}

// Afterwards add_item_id answers -1 because the team is NONE, and unit_count is 0 because there is
// no id list.
void unit_list_abstract::dispose() {
  unit_id_items_.reset();
  factory_.reset();
  team_ = team_type::NONE;
  item_last_id_ = 0;
  item_default_id_ = 0;
}

void unit_list_abstract::set_factory(std::unique_ptr<unit_factory> in_factory) { factory_ = std::move(in_factory); }

// Only the starting point of the search moves back; ids still in use are skipped as before.
bool unit_list_abstract::reset_last_item_id() {
  item_last_id_ = item_default_id_;
  return true;
}

// Checks both this list and the side's units, since an id can be held in one without being in the
// other.
bool unit_list_abstract::is_id_in_use(int in_id) const {
  if (unit_id_items_ && std::find(unit_id_items_->begin(), unit_id_items_->end(), in_id) != unit_id_items_->end()) {
    return true;
  }
  return is_already_exist_id(in_id);
}

int unit_list_abstract::add_item_id() {
  if (team_ == team_type::NONE) return -1;
  const int first = item_default_id_ + 1;
  // The base itself is never an id, so the band has 999 of them.
  const int count = ID_BAND - 1;
  // The id after the last one, wrapped into the band.
  int offset = item_last_id_ - first + 1;
  // With base 2000, first is 2001: a last id of 2005 gives offset 5 and so 2006 next, while a last
  // id of 2999 gives 999, which is outside the band and restarts at 2001.
  if (offset < 0 || offset >= count) offset = 0;
  for (int tried = 0; tried < count; ++tried) {
    // The modulo carries the search past the band's end: offset 998 tries base + 999 first, then
    // base + 1. Each id is tried once at most.
    const int id = first + (offset + tried) % count;
    if (is_id_in_use(id)) continue;
    // The id isn't added to the list here; moving the last id forward is what keeps the next call
    // from starting on it again.
    item_last_id_ = id;
    return id;
  }
  log_mgr::instance().log_error(TAG, "every unit id of the band is in use: team " +
                                         std::to_string(static_cast<int>(team_)) + ", base " +
                                         std::to_string(item_default_id_));
  return -1;
}

unit* unit_list_abstract::make_item_internal(const std::shared_ptr<unit_make_data>& in_make_data) {
  if (!in_make_data || !factory_) return nullptr;
  // The pool is asked by this list's kind and the record's row, so a reused unit already matches
  // the template the factory would load.
  if (unit* pooled = unit_pool::instance().pop(unit_type_, in_make_data->index())) {
    if (pooled->init(in_make_data, true)) return pooled;
    // A pooled unit that cannot take the record goes back.
    unit_pool::instance().push(pooled);
    // The factory isn't tried after a refused reuse; the make simply fails.
    return nullptr;
  }
  return factory_->make(in_make_data);
}

unit* unit_list_abstract::make_item(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_dispatch,
                                    bool in_need_reset_detail, unit_enum::make_type in_make_type) {
  if (!in_make_data || in_make_data->id() < 0) return nullptr;
  unit* made = make_item_internal(in_make_data);
  if (!made) return nullptr;
  // Announcing or resetting the unit can run other code that removes it, so the ref is tested
  // after each of them instead of relying on the plain pointer.
  engine::ref<unit> u(made);
  // This comes before naming, showing and resetting, so handlers meet a unit that is not yet
  // readied.
  if (in_is_dispatch) battle_mgr::instance().dispatch_unit_add(made);
  if (!u) return nullptr;
  set_instance_name(made);
  made->show(false);
  made->reset(in_need_reset_detail, in_make_type);
  if (u && made->has_appear_ani()) made->model_hide();
  return u.get();
}

// A failure only leaves the object's name as it was; make_item ignores the result.
bool unit_list_abstract::set_instance_name(unit* in_unit) const {
  if (!in_unit) return false;
  const std::shared_ptr<unit_local_data> row = unit_mgr::instance().get_unit_local_data(in_unit->unit_type(),
                                                                                        in_unit->index());
  if (!row) return false;
  in_unit->game_obj().set_name(ns_team::team_mgr::str_team_for_name(team_) + "_" + row->filename() + "_" +
                               std::to_string(in_unit->id()));
  return true;
}

// Appending keeps the ids in the order they were added, which get_unit_id and get_unit_using_index
// follow. Duplicates are not checked for, and remove_unit_id takes out one entry per call.
bool unit_list_abstract::add_unit_id(int in_id) {
  if (in_id < 0 || !unit_id_items_) return false;
  unit_id_items_->push_back(in_id);
  return true;
}

bool unit_list_abstract::remove_unit_id(int in_id) {
  if (in_id < 0 || !unit_id_items_) return false;
  auto it = std::find(unit_id_items_->begin(), unit_id_items_->end(), in_id);
  if (it == unit_id_items_->end()) return false;
  unit_id_items_->erase(it);
  return true;
}

int unit_list_abstract::get_unit_id(int in_position) const {
  // Without an id list unit_count is 0, so every position is refused before the dereference.
  if (in_position < 0 || in_position >= unit_count()) return -1;
  return (*unit_id_items_)[static_cast<std::size_t>(in_position)];
}

// Clears the ids only: the units are untouched and the last id stays, so numbering continues from
// where it was.
bool unit_list_abstract::reset_init() {
  if (!unit_id_items_) return false;
  unit_id_items_->clear();
  return true;
}

ns_team::team_abstract* unit_list_abstract::team_instance() const { return battle_mgr::instance().get_team(team_); }

unit* unit_list_abstract::unit_of(int in_id) const {
  const ns_team::team_abstract* t = team_instance();
  return t ? t->get_unit(in_id) : nullptr;
}

bool unit_list_abstract::reset() {
  if (unit_count() == 0 || !team_instance()) return false;
  // The loop walks a copy so that a reset which adds or removes ids can't invalidate the
  // iteration.
  const std::vector<int> ids = *unit_id_items_;
  for (int id : ids) {
    if (unit* u = unit_of(id)) u->reset(true, unit_enum::make_type::NORMAL);
  }
  return true;
}

// Arguments (7, -1, NONE) count all living units of maker 7, whereas (7, 3, NONE) count only those
// of row 3.
int unit_list_abstract::get_unit_count_using_maker_id(int in_maker_id, int in_unit_index,
                                                      unit_enum::make_type in_make_type) const {
  if (in_maker_id < 0 || unit_count() == 0 || !team_instance()) return 0;
  int n = 0;
  for (int id : *unit_id_items_) {
    const unit* u = unit_of(id);
    if (!u || u->maker_id() != in_maker_id) continue;
    if (in_make_type != unit_enum::make_type::NONE && u->make_type() != in_make_type) continue;
    if ((in_unit_index < 0 || in_unit_index == u->index()) && !u->is_dead()) ++n;
  }
  return n;
}

// Goes by list position, not by the smallest id, and unlike the count above it can return a dead
// unit.
unit* unit_list_abstract::get_unit_using_index(int in_unit_index) const {
  if (in_unit_index < 0 || unit_count() == 0 || !team_instance()) return nullptr;
  for (int id : *unit_id_items_) {
    unit* u = unit_of(id);
    if (u && u->index() == in_unit_index) return u;
  }
  return nullptr;
}

bool unit_list_abstract::remove_item_using_index_and_maker_id(int in_unit_index, int in_maker_id) {
  if (in_unit_index < 0 || in_maker_id < 0 || unit_count() == 0 || !team_instance()) return false;
  bool any = false;
  // A death may change the list: walk a copy.
  const std::vector<int> ids = *unit_id_items_;
  for (int id : ids) {
    unit* u = unit_of(id);
    // Units already dead are passed over, so they neither die twice nor make the result true.
    if (!u || u->index() != in_unit_index || u->maker_id() != in_maker_id || u->is_dead()) continue;
    u->dead(true, false, false, unit_enum::dead_reason::NORMAL);
    any = true;
  }
  return any;
}

bool unit_list_abstract::is_already_exist_id(int in_id) const {
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(team_);
  return util && util->get_unit_using_id(in_id) != nullptr;
}

}  // namespace ns_unit
