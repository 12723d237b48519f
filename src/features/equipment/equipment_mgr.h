// ns_equipment::equipment_mgr: the equipment facade the rest of the game uses: table lookups and
// the armour data hero units read, the abilities of an item at a level and awakening, the
// team-wide buff part EQUIPMENT and what the items give the hero itself (its stat source), elements, armour level-ups, every text and picture that names
// equipment, the weapon skin of a hero figure, the openers of the equipment popups, the orderings
// of item lists, and the three change events of owned equipment (select, refresh, part select).
// Each rule lives in a utility object made with the manager. Plain process-wide manager, main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/sort_enum.h"
#include "src/services/game/team_enum.h"
#include "src/features/equipment/armor_data.h"
#include "src/features/equipment/equipment_data.h"
#include "src/features/equipment/equipment_info.h"
#include "src/features/equipment/util_ability.h"
#include "src/features/equipment/util_armor_levelup.h"
#include "src/features/equipment/util_global_buff.h"
#include "src/features/equipment/util_property.h"
#include "src/features/equipment/util_sort.h"
#include "src/features/equipment/util_str.h"

namespace ns_equipment {

class equipment_mgr : public ns_global_buff::stat_source {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_mgr";
  static constexpr const char* WEAPON_ATTACHMENT_FORMAT = "weapon/{0}";
  using row_ptr = std::shared_ptr<equipment_data>;
  using type = equipment_enum::type;
  using grade = equipment_enum::grade;
  using scene_index = ns_scene::scene_enum::index;
  using team_type = ns_team::team_enum::team_type;
  using number = lib_infinity_number::infinity_number;

  static equipment_mgr& instance();

  // --- change events ---
  // A row was selected on an equipment screen.
  ns_custom::event<void(row_ptr)> event_select;
  // An owned item changed (its index; -1 for several).
  ns_custom::event<void(int)> event_refresh;
  // An equipment screen's tab became current.
  ns_custom::event<void(type)> event_part_select;
  // False when nobody listens; otherwise the selection is delivered one frame later (a burst in
  // one frame delivers the last row), a null row to nobody.
  bool dispatch_select(row_ptr in_data);
  // False when nobody listens; direct raises at once, otherwise one frame later (a burst in one
  // frame delivers the last index).
  bool dispatch_refresh(int in_equipment_index, bool in_is_direct);
  // At once; false when nobody listens.
  bool dispatch_part_select(type in_type) { return event_part_select.raise(in_type); }

  // --- lookups ---
  // Null for a negative index or an index without a row.
  row_ptr get_data(int in_equipment_index) const;
  row_ptr get_data_using_type(type in_type, int in_type_order) const;
  std::shared_ptr<armor_data> get_armor_data(int in_equipment_index) const;
  bool is_armor(int in_equipment_index) const { return get_armor_data(in_equipment_index) != nullptr; }
  // The armour row's template file name; "" without a row.
  std::string get_armor_filename(int in_equipment_index) const;
  // The armour row's bullet-unit index; -1 without a row.
  int get_armor_bullet_index(int in_equipment_index) const;
  // The armour row's facing (unit_enum::dir); 0 without a row.
  int get_armor_dir(int in_equipment_index) const;
  // The armour row's range; 0 without a row.
  float get_armor_range(int in_equipment_index) const;
  // An item of that type drawn uniformly in table order; -1 when the type has none.
  int random_index(type in_type) const;

  // --- abilities ---
  std::shared_ptr<util_ability::ability_list> make_ability_list(const equipment_data::ability_list* in_default_list,
                                                                grade in_grade, int in_lv, int in_awakening,
                                                                bool in_is_equip_ability) const {
    return util_ability_.make_ability_list(in_default_list, in_grade, in_lv, in_awakening, in_is_equip_ability);
  }

  // --- team-wide buff ---
  // Rebuilds part EQUIPMENT of a side for a scene (util_global_buff).
  bool refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_dispatch, bool in_need_force) {
    return util_global_buff_.refresh_global_buff(in_scene, in_team, in_need_dispatch, in_need_force);
  }
  // The same for the player's side in the current battle scene.
  bool refresh_global_buff(bool in_need_dispatch, bool in_need_force);
  // The forced rebuild for the player's side in the current battle scene, one frame later (a
  // burst in one frame rebuilds once): asked after an item's level, awakening, element or lock
  // changed. At once when no timer runs.
  bool refresh_global_buff_delay();
  // The scene manager's current scene when it is a battle scene, else GAME.
  static scene_index current_battle_scene();
  // As the stat source of part EQUIPMENT: the forced rebuild, without the stat refresh event.
  ns_global_buff::global_buff_enum::part stat_part() const override { return util_global_buff::PART_TYPE; }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    (void)in_use_unit_id;
    return refresh_global_buff(in_scene, in_team, false, true);
  }
  // The hero's own equipment abilities: the part's abilities of the side's items (util_global_buff::
  // collect) for the scene being played (not the scene the stats are for), each as an equipment
  // ability of that maker; false when there were none.
  bool add_hero_ability(ns_ability::ability_container& io_abilities, team_type in_team,
                        int in_unit_id) const override;

  // --- elements and armour levels ---
  bool make_property(equipment_info* in_info) const { return util_property_.make(in_info); }
  bool change_property(equipment_info* in_info, ns_property::property_enum::index in_property) const {
    return util_property_.change(in_info, in_property);
  }
  std::shared_ptr<number> get_armor_levelup_cost(const equipment_info* in_info) const {
    return util_armor_levelup_.get_cost(in_info);
  }
  bool do_armor_levelup(equipment_info* in_info) const { return util_armor_levelup_.do_levelup(in_info); }

  // --- texts (util_str) ---
  std::string str_name(int in_equipment_index) const { return util_str_.str_name(in_equipment_index); }
  std::string str_grade(grade in_grade, bool in_is_add_grade) const {
    return util_str_.str_grade(in_grade, in_is_add_grade);
  }
  std::string str_name_with_grade(const std::string& in_name, grade in_grade) const {
    return util_str_.str_name_with_grade(in_name, in_grade);
  }
  std::string str_reinforcement_lv(int in_lv) const { return util_str_.str_reinforcement_lv(in_lv); }
  std::string str_name_with_reinforcement_lv(const std::string& in_name, int in_lv, bool in_is_add_lv0) const {
    return util_str_.str_name_with_reinforcement_lv(in_name, in_lv, in_is_add_lv0);
  }
  std::string str_equipment(type in_type) const { return util_str_.str_equipment(in_type); }
  std::string str_grade_type(grade in_grade, type in_type, bool in_is_add_grade) const {
    return util_str_.str_grade_type(in_grade, in_type, in_is_add_grade);
  }
  std::string str_count(std::int64_t in_count) const { return util_str_.str_count(in_count); }
  std::string str_armor_ability_crowdfund() const { return util_str_.str_armor_ability_crowdfund(); }
  std::string get_grade_color(grade in_grade) const { return util_str_.get_grade_color(in_grade); }

  // --- pictures ---
  // "{kind}-{type order}" ("weapon", "acc", "armor") of atlas EQUIPMENT1_PIC; null for a null row,
  // another type or a negative type order.
  engine::sprites::sprite_ptr get_pic(const equipment_data* in_data) const;
  engine::sprites::sprite_ptr get_pic(int in_equipment_index) const;
  // The row's type order in atlas ARMOR_ICON ("-1" without a row, which names nothing).
  engine::sprites::sprite_ptr get_armor_icon(int in_equipment_index) const;

  // --- weapon skins ---
  // "weapon/{0}" with the row's type order, "weapon/0" for a negative index or no row (bare
  // hands); "" for a negative type order.
  std::string get_weapon_attachment_name(int in_equipment_index) const;
  // The skin of the weapon a side has equipped in the current scene's current set; the
  // bare-hands skin when the scene, set or slot is missing; "" when the side has no store.
  std::string get_weapon_attachment_name(team_type in_team) const;
  // "weapon/{order}"; "" below 0.
  std::string get_weapon_attachment_name_using_type_order(int in_type_order) const;

  // --- popups ---
  // EQUIPMENT_MANAGE with [scene, set, type] on the layer (NONE: its registry layer).
  bool show_manage(ns_popup::popup_enum::layer in_layer, scene_index in_scene_index, int in_set_index,
                   type in_type) const;
  // An armour's overview with [index, scene, set]: the owned form when the player owns it; false
  // for anything but an armour.
  bool show_overview(int in_equipment_index, scene_index in_scene_index, int in_set_index) const;
  // EQUIPMENT_PROPERTY_CHANGE with the item; false for none.
  bool show_property_change(const std::shared_ptr<equipment_info>& in_info) const;
  // EQUIPMENT_ARMOR_TAKE with the index; false below 0.
  bool show_armor_take_popup(int in_equipment_index) const;

  // --- orderings ---
  bool sort_equipment(util_sort::info_list* io_list, scene_index in_scene_index, ns_sort::sort_enum::type in_sort_type,
                      team_type in_team) const {
    return util_sort_.sort_equipment(io_list, in_scene_index, in_sort_type, in_team);
  }

 private:
  equipment_mgr() = default;

  util_str util_str_;
  util_global_buff util_global_buff_;
  util_sort util_sort_;
  util_property util_property_;
  util_ability util_ability_;
  util_armor_levelup util_armor_levelup_;
};

}  // namespace ns_equipment
