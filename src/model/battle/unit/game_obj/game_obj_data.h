// ns_unit::game_obj::game_obj_data: one row of the game-object table: the unit values every kind
// shares (with the attack and HP ratios of its make record's numbers) and its default facing.
// Read-only once its table holds it, but for the re-localisation of its name.
#pragma once

#include "src/model/battle/unit/game_obj/json_data.h"
#include "src/model/battle/unit/game_obj_enum.h"
#include "src/model/battle/unit/unit_local_data.h"

namespace ns_unit::game_obj {

class game_obj_data : public unit_local_data {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_data";

  game_obj_enum::index game_obj_index() const { return static_cast<game_obj_enum::index>(index()); }
  // The shared base info, stats and ratios, then the facing `d_d`; false for no record.
  bool load(const json_data* in_data);
};

}  // namespace ns_unit::game_obj
