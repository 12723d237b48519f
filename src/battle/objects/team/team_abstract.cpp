/*
 * Keeps one side's units in arrival order and mirrors their ids into per-kind lists. A unit-added
 * event runs onUnitAdd, where add_unit filters by side and registers the unit before its id joins
 * a list. remove_unit takes the id out of both the registry and the lists.
 */
#include "src/battle/objects/team/team_abstract.h"

#include <algorithm>

#include "src/battle/objects/battle_mgr.h"
#include "src/battle/unit/unit.h"
#include "src/battle/unit/unit_list_abstract.h"

namespace ns_team {

team_abstract::~team_abstract() = default;

bool team_abstract::add_event() {
  if (!CustomCallback::add_event()) return false;
  battle_mgr::instance().event_unit_add.add(this, &team_abstract::onUnitAdd);
  return true;
}

bool team_abstract::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  battle_mgr::instance().event_unit_add.remove(this, &team_abstract::onUnitAdd);
  return true;
}

void team_abstract::dispose() {
  CustomCallback::dispose();
  items_.clear();
  for (auto& list : lists_) {
    if (list) list->dispose();
    list.reset();
  }
}

// A slot indexes lists_, which has four places, so a new kind needs a larger array as well as a
// case here.
int team_abstract::list_slot(ns_unit::unit_enum::unit_type in_unit_type) {
  switch (in_unit_type) {
    case ns_unit::unit_enum::unit_type::HERO: return 0;
    case ns_unit::unit_enum::unit_type::SOLDIER: return 1;
    case ns_unit::unit_enum::unit_type::GAME_OBJ: return 2;
    case ns_unit::unit_enum::unit_type::MONSTER: return 3;
    default: return -1;
  }
}

ns_unit::unit_list_abstract* team_abstract::get_unit_list(ns_unit::unit_enum::unit_type in_unit_type) const {
  const int slot = list_slot(in_unit_type);
  return slot < 0 ? nullptr : lists_[static_cast<std::size_t>(slot)].get();
}

// The list is taken by value, so a refused one is destroyed on return. An accepted one is not
// filled with units registered earlier.
bool team_abstract::set_unit_list(std::unique_ptr<ns_unit::unit_list_abstract> in_list) {
  if (!in_list || in_list->team() != team_) return false;
  const int slot = list_slot(in_list->unit_type());
  if (slot < 0) return false;
  auto& place = lists_[static_cast<std::size_t>(slot)];
  if (place) place->dispose();
  place = std::move(in_list);
  return true;
}

void team_abstract::onUnitAdd(ns_unit::unit* in_unit) {
  if (!add_unit(in_unit)) return;
  if (ns_unit::unit_list_abstract* list = get_unit_list(in_unit->unit_type())) list->add_unit_id(in_unit->id());
}

ns_unit::unit* team_abstract::get_unit(int in_id) const {
  if (in_id < 0) return nullptr;
  for (const auto& [id, u] : items_) {
    // Can be null for a destroyed unit whose entry remains, so an id from unit_index_list may
    // still resolve to null.
    if (id == in_id) return u.get();
  }
  return nullptr;
}

std::vector<int> team_abstract::unit_index_list() const {
  std::vector<int> ids;
  ids.reserve(items_.size());
  for (const auto& item : items_) ids.push_back(item.first);
  return ids;
}

bool team_abstract::add_unit(ns_unit::unit* in_unit) {
  if (!in_unit || in_unit->team() != team_) return false;
  // With ids 1, 2, 3, adding a unit of id 2 gives 1, 3, 2. The old id also leaves its list first,
  // so onUnitAdd does not enter it twice.
  remove_unit(in_unit->id());
  items_.emplace_back(in_unit->id(), engine::ref<ns_unit::unit>(in_unit));
  return true;
}

bool team_abstract::remove_unit(int in_id) {
  auto it = std::find_if(items_.begin(), items_.end(), [in_id](const auto& item) { return item.first == in_id; });
  if (it == items_.end()) return false;
  items_.erase(it);
  // Ids are unique across the kinds' bands: the id leaves whichever list holds it.
  for (auto& list : lists_) {
    if (list) list->remove_unit_id(in_id);
  }
  return true;
}

}  // namespace ns_team
