// ns_unit::unit_template: the object templates of battle units, built in code as an editor would
// lay them out: the unit component on the root, a "model" child carrying the skeletal model and
// the model object, the body-box markers ("rect", "rect_left", "rect_flip", "rect_left_flip",
// "rect_hit", "rect_hit_flip": children with a box collider), the point markers
// ("damage_pos", "damage_string_pos", "hp_gauge_pos" and their "_flip" twins) and, when the unit
// has its own health bar, the "hp_gauge" child; a monster's root carries the tag "monster". A
// unit reads its markers once, at its first init, and destroys them. The sample units' layouts
// are listed here by kind and row file name; each kind registers them under the unit registry's
// template paths with its own component (add_game_samples does so for the game's kinds, through
// the unit registration).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_template_data.h"

namespace ns_unit {

class unit;

class unit_template {
 public:
  static constexpr const char* TAG = "ns_unit.unit_template";
  static constexpr const char* MODEL = "model";
  static constexpr const char* HP_GAUGE = "hp_gauge";
  static constexpr const char* HP_GAUGE_IMAGE = "gauge";
  static constexpr const char* SPRITE_HP_GAUGE_MY_TEAM = "hp_gauge_my_team";
  static constexpr const char* SPRITE_HP_GAUGE_ENEMY_TEAM = "hp_gauge_enemy_team";

  // The sample units: the hero (in each sample armour's look too), the soldiers and the monsters
  // of the sample tables.
  static const std::vector<unit_template_data>& samples();
  // A sample unit's layout; null for none.
  static const unit_template_data* find_sample(unit_enum::unit_type in_unit_type, std::string_view in_filename);
  // The template path of a layout ("prefab/unit/{kind}/normal/{file}").
  static std::string path(const unit_template_data& in_data) {
    return unit_mgr::instance().get_file_path(in_data.unit_type, in_data.filename);
  }

  // Lays out the template's children under the root and sets the unit's template references
  // (model object and its two resting x, health bar).
  static void build(engine::game_object& in_root, unit& in_unit, const unit_template_data& in_data);

  // Registers a template at the layout's path whose root carries a Kind component.
  template <class Kind>
  static void add(const unit_template_data& in_data) {
    engine::templates::add(path(in_data), [in_data](engine::game_object& in_root) {
      build(in_root, *in_root.add_component<Kind>(), in_data);
    });
  }
  // Registers every sample of that unit type with a Kind component; the number registered.
  template <class Kind>
  static int add_samples(unit_enum::unit_type in_unit_type) {
    int count = 0;
    for (const unit_template_data& item : samples()) {
      if (item.unit_type != in_unit_type) continue;
      add<Kind>(item);
      ++count;
    }
    return count;
  }
  // Every sample of the game's own kinds (hero, soldier, monster), each root carrying its kind's
  // actor so that the battle scenes' unit lists can make it.
  static void add_game_samples();
};

}  // namespace ns_unit
