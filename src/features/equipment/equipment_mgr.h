// ns_equipment::equipment_mgr: the equipment facade: the table lookup and the presentation
// screens need: item pictures, armour icons, grade letters and colours, and level texts. Plain
// process-wide manager, main thread only.
// least form: no equipment rules (they come with the equipment subsystem).
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/battle/objects/global_buff/util_global_buff_part.h"
#include "src/core/game/team_enum.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment {

class equipment_mgr {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_mgr";
  static constexpr const char* WEAPON_ATTACHMENT_FORMAT = "weapon/{0}";

  static equipment_mgr& instance();

  // Null for a negative index or an index without a row.
  std::shared_ptr<equipment_data> get_data(int in_equipment_index) const;
  // The row of that type with that type order (local_data::get_data_using_type); null when none.
  std::shared_ptr<equipment_data> get_data_using_type(equipment_enum::type in_type, int in_type_order) const;
  // "{kind}-{type order}" ("weapon", "acc", "armor") of atlas EQUIPMENT1_PIC; null for a null row,
  // another type or a negative type order.
  engine::sprites::sprite_ptr get_pic(const equipment_data* in_data) const;
  engine::sprites::sprite_ptr get_pic(int in_equipment_index) const;
  // The row's localised name; "" without a row.
  std::string str_name(int in_equipment_index) const;
  // The row's type order in atlas ARMOR_ICON ("-1" without a row, which names nothing).
  engine::sprites::sprite_ptr get_armor_icon(int in_equipment_index) const;
  // E "#FFFFFF", D "#FFCC00", C "#66FFFF", B "#9900FF", A "#33FF66", S "#FF0000"; "" otherwise.
  std::string get_grade_color(equipment_enum::grade in_grade) const;
  // The grade letter (inside "EQUIPMENT_GRADE" with in_is_add_grade); "" outside E..S.
  std::string str_grade(equipment_enum::grade in_grade, bool in_is_add_grade) const;
  // "LV" with the level in plain digits; "" below 0.
  std::string str_reinforcement_lv(int in_lv) const;
  // The figure attachment of a weapon: "weapon/{0}" with the row's type order, "weapon/0" for a
  // negative index or no row (bare hands); "" for a negative type order.
  std::string get_weapon_attachment_name(int in_equipment_index) const;

  // --- Armour looks (the hero wears its armour's template, projectiles, facing and range) ---
  // The armour row's template file name; "" without a row.
  std::string get_armor_filename(int in_equipment_index) const;
  // The armour row's bullet-unit index; -1 without a row.
  int get_armor_bullet_index(int in_equipment_index) const;
  // The armour row's facing (unit_enum::dir); 0 without a row.
  int get_armor_dir(int in_equipment_index) const;
  // The armour row's range; 0 without a row.
  float get_armor_range(int in_equipment_index) const;
  // The attachment of the weapon a side has equipped in the current scene's current set; the
  // bare-hands attachment when the scene, set or slot is missing; "" when the side has no store.
  std::string get_weapon_attachment_name(ns_team::team_enum::team_type in_team) const;
  // An item of that type drawn uniformly in table order; -1 when the type has none.
  int random_index(equipment_enum::type in_type) const;

  // Rebuilds the team-wide buff part EQUIPMENT (the items' owned and equip abilities join with the equipment rules);
  // with in_need_dispatch the stat refresh is raised; false (store untouched) for scene or side NONE, or unforced for a
  // scene built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_dispatch, bool in_need_force);

 private:
  equipment_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::EQUIPMENT};
};

}  // namespace ns_equipment
