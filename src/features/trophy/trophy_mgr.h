// ns_trophy::trophy_mgr: the trophy facade: the table lookup and the trophy picture. Plain
// process-wide manager, main thread only.
// least form: no trophy rules (they come with the trophies).
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/battle/objects/global_buff/util_global_buff_part.h"
#include "src/features/trophy/trophy_data.h"

namespace ns_trophy {

class trophy_mgr {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_mgr";

  static trophy_mgr& instance();

  // Null for a negative index or a trophy without a row.
  std::shared_ptr<trophy_data> get_data(int in_trophy_index) const;
  // The sprite named by the trophy index in atlas TROPHY_PIC; null for a null row.
  engine::sprites::sprite_ptr get_pic(const trophy_data* in_data) const;
  engine::sprites::sprite_ptr get_pic(int in_trophy_index) const { return get_pic(get_data(in_trophy_index).get()); }
  // The row's localised name; "" without a row.
  std::string str_name(int in_trophy_index) const {
    const std::shared_ptr<trophy_data> row = get_data(in_trophy_index);
    return row ? row->name : std::string();
  }

  // Rebuilds the team-wide buff part TROPHY: the ability of every trophy the side owns; false (store untouched) for
  // scene or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);

 private:
  trophy_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::TROPHY};
};

}  // namespace ns_trophy
