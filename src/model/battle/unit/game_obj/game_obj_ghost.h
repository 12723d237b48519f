// ns_unit::game_obj::game_obj_ghost: a black copy of another unit fighting for its summoner: it
// faces the way the copied unit's row faces and hits with the share of its record's attack that
// its ghost data names.
#pragma once

#include "src/model/battle/unit/game_obj/game_obj.h"
#include "src/model/battle/unit/game_obj/game_obj_ghost_data.h"

namespace ns_unit::game_obj {

class game_obj_ghost : public game_obj {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_ghost";

  // The game object's init, then the copied unit's facing (its failure does not fail the init).
  bool init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) override;
  // The unit core's reset; with detail the model turns black.
  bool reset(bool in_need_reset_detail, unit_enum::make_type in_make_type) override;
  engine::color default_color() const override { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // The game object's rule, then origin ATTACK = the record's attack x the ghost data's ratio;
  // false without ghost data.
  bool set_stat_using_stat_ratio(const game_obj_data* in_data) override;
  // The record's facing from the copied unit's row; false when a piece is missing.
  bool set_default_dir();

 private:
  // The first element of the record's extra list; null when absent or of another kind.
  const game_obj_ghost_data* ghost_data() const;
};

}  // namespace ns_unit::game_obj
