#include "src/battle/objects/team/team_abstract.h"

#include <algorithm>

#include "src/battle/objects/battle_mgr.h"
#include "src/battle/unit/unit.h"

namespace ns_team {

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
}

ns_unit::unit* team_abstract::get_unit(int in_id) const {
  if (in_id < 0) return nullptr;
  for (const auto& [id, u] : items_) {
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
  remove_unit(in_unit->id());
  items_.emplace_back(in_unit->id(), engine::ref<ns_unit::unit>(in_unit));
  return true;
}

bool team_abstract::remove_unit(int in_id) {
  auto it = std::find_if(items_.begin(), items_.end(), [in_id](const auto& item) { return item.first == in_id; });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

}  // namespace ns_team
