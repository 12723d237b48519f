// ns_team::team_abstract: one side of a battle. This form keeps the side's registry: every unit of
// its side by id, in the order the units arrived, which the side's queries walk. Units arrive
// through the battle manager's unit-added event, which every side hears; each keeps the units of
// its own side. Its making queue, unit lists, dying list and frame step join it with the battle
// teams. Owned by the battle manager from init_team to dispose_team; main thread only.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "src/core/custom_callback.h"
#include "src/core/game/team_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {

class team_abstract : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_team.team_abstract";
  using team_type = team_enum::team_type;

  void init() override {}
  // Listens to the battle manager's unit-added event (once).
  bool add_event() override;
  bool remove_event() override;
  // Unsubscribes and forgets every unit.
  void dispose() override;

  team_type team() const { return team_; }

  // The registered unit of that id; null for a negative or unknown id, or a destroyed unit.
  ns_unit::unit* get_unit(int in_id) const;
  // The ids in arrival order.
  std::vector<int> unit_index_list() const;
  int count() const { return static_cast<int>(items_.size()); }

  // Registers a unit of this side under its id (a unit registered under that id before is
  // replaced, and the new one goes to the end); false for none or a unit of another side.
  bool add_unit(ns_unit::unit* in_unit);
  // False when the id is not registered.
  bool remove_unit(int in_id);

  // Handler of the battle manager's unit-added event.
  void onUnitAdd(ns_unit::unit* in_unit) { add_unit(in_unit); }

 protected:
  explicit team_abstract(team_type in_team) : team_(in_team) {}

 private:
  team_type team_;
  std::vector<std::pair<int, engine::ref<ns_unit::unit>>> items_;
};

}  // namespace ns_team
