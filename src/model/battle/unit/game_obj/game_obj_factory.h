// ns_unit::game_obj::game_obj_factory: makes a game object: a ghost from the ghost template of
// the unit it copies (the object's own normal template when the copied unit has none), anything
// else from its row's normal template. Owned by a game-object list.
#pragma once

#include "src/model/battle/unit/game_obj/game_obj_ghost_data.h"
#include "src/model/battle/unit/unit_factory.h"
#include "src/framework/core/enums.h"

namespace ns_unit::game_obj {

class game_obj_factory : public ns_unit::unit_factory {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_factory";

  game_obj_factory() : unit_factory(TAG) {}
  // The initialised object; none for a record of another kind, no row, no template or no game
  // object component.
  unit* make(const std::shared_ptr<unit_make_data>& in_make_data) override;
  // The first element of the list when it is ghost data; null for none, an empty list or another
  // kind of element.
  static const game_obj_ghost_data* get_ghost_data(const obj_list& in_additional_info_list);
};

}  // namespace ns_unit::game_obj
