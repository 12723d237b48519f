// ns_team::team_abstract: one side of a battle. This form keeps the side's registry: every unit of
// its side by id, in the order the units arrived, which the side's queries walk, and the side's
// unit list of each kind (set by whoever builds the side), whose ids follow the registry. Units
// arrive through the battle manager's unit-added event, which every side hears; each keeps the
// units of its own side. Its making queue, dying list and frame step join it with the battle
// teams. Owned by the battle manager from init_team to dispose_team; main thread only.
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "src/core/custom_callback.h"
#include "src/battle/unit/unit_enum.h"
#include "src/battle/unit/unit_list_abstract.h"
#include "src/core/game/team_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {

class team_abstract : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_team.team_abstract";
  using team_type = team_enum::team_type;

  ~team_abstract() override;

  void init() override {}
  // Listens to the battle manager's unit-added event (once).
  bool add_event() override;
  bool remove_event() override;
  // Unsubscribes, forgets every unit and disposes and drops the unit lists.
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
  // False when the id is not registered. The id leaves its unit list too.
  bool remove_unit(int in_id);

  // The side's list of a kind (HERO, SOLDIER, GAME_OBJ, MONSTER); null for other types or
  // before it is set.
  ns_unit::unit_list_abstract* get_unit_list(ns_unit::unit_enum::unit_type in_unit_type) const;
  ns_unit::unit_list_abstract* hero_list() const { return get_unit_list(ns_unit::unit_enum::unit_type::HERO); }
  ns_unit::unit_list_abstract* monster_list() const { return get_unit_list(ns_unit::unit_enum::unit_type::MONSTER); }
  ns_unit::unit_list_abstract* game_obj_list() const { return get_unit_list(ns_unit::unit_enum::unit_type::GAME_OBJ); }
  // Takes the list of its kind (a list already there is disposed); false for none or a list of
  // another side or of no kind.
  bool set_unit_list(std::unique_ptr<ns_unit::unit_list_abstract> in_list);

  // Handler of the battle manager's unit-added event: the unit is registered and its id joins
  // the list of its kind.
  void onUnitAdd(ns_unit::unit* in_unit);

 protected:
  explicit team_abstract(team_type in_team) : team_(in_team) {}

 private:
  static int list_slot(ns_unit::unit_enum::unit_type in_unit_type);

  team_type team_;
  std::vector<std::pair<int, engine::ref<ns_unit::unit>>> items_;
  std::array<std::unique_ptr<ns_unit::unit_list_abstract>, 4> lists_;
};

}  // namespace ns_team
