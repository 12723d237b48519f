// ns_pic::pic_services: what the item pictures read from the libraries above the app layer
// (goods icons and names, badge sprites, armour icons, element symbol templates). Each library
// installs its slot when its manager is made; an empty slot answers nothing (null sprite, empty
// text), so a picture drawn before then shows its empty state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/sprite.h"
#include "src/app/widget/unit_figure.h"
#include "src/core/enums.h"

namespace engine {
class component;
class game_object;
}  // namespace engine

namespace ns_pic {

// What a soldier picture reads of a soldier's table row and of the owner's soldier record.
struct soldier_row {
  int index = -1;
  int star = 0;
  int property = -1;
};
struct soldier_record {
  int star = 0;
  std::int64_t lv = 0;
  std::int64_t awakening = 0;
  std::int64_t count = 0;
};

// What an equipment (or armour) picture reads of an equipment row and of the owner's record.
struct equipment_row {
  int index = -1;
  int star = 0;
  int grade = -1;
};
struct equipment_record {
  std::int64_t count = 0;
  int lv = 0;
  int awakening = 0;
  int property = -1;
  bool is_lock = false;
};

// What a berserker picture reads of a berserker form's row and of the owner's record.
struct berserker_row {
  int index = -1;
};
struct berserker_record {
  std::int64_t lv = 0;
};

// What a trophy picture reads of a trophy row and of the owner's record; the descriptions are
// the ability texts the trophy grants (the record's, or the row's default one).
struct trophy_row {
  int index = -1;
  int star = 0;
  std::string name;
  std::string default_desc;
};
struct trophy_record {
  int lv = 0;
  std::int64_t count = 0;
  std::string desc;
};

// What a collection picture reads of a collection row and of the player's own record.
struct collection_row {
  int index = -1;
  std::string name;
  // The row's default ability text (at ratio 0, the form shown below level 1); empty for none.
  std::string default_desc;
};
struct collection_record {
  int lv = 0;
  std::int64_t count = 0;
  bool is_lv_max = false;
  std::string desc;
};

// What a skill picture reads of a skill row, a hero skill row and the owner's hero skill record.
struct skill_row {
  int index = -1;
  int property = -1;
};
struct skill_hero_row {
  int index = -1;
  int skill_index = -1;
  int berserker_index = -1;
};
struct skill_hero_record {
  int lv = 0;
};

class pic_services {
 public:
  static constexpr const char* TAG = "ns_pic.pic_services";
  using sprite_ptr = std::shared_ptr<const engine::sprite>;

  struct hooks_type {
    // Goods: the icon (null for types without one) and the display name of a goods type.
    std::function<sprite_ptr(int in_goods_type)> goods_pic;
    std::function<std::string(int in_goods_type)> goods_name;
    // Badges: the sprite of a badge index (null for NONE).
    std::function<sprite_ptr(int in_badge_index)> badge_pic;
    // Equipment: the icon of the armour with that equipment index.
    std::function<sprite_ptr(int in_equipment_index)> armor_icon;
    // Elements: the template path of an element's symbol, and the symbol component on an instance.
    std::function<std::string(int in_property_index)> property_ui_path;
    std::function<engine::component*(engine::game_object& in_obj)> property_obj_of;
    // Units: a menu figure under the parent (unit type and index, position, scale, anchor, touch,
    // weapon, armour and berserker indices, auto find); null when it cannot be made.
    std::function<unit_figure*(int in_unit_type, int in_unit_index, engine::game_object* in_parent, engine::vec2 in_pos,
                               engine::vec3 in_scale, logic::enums::ANCHOR_PRESET in_anchor, bool in_touch_enable,
                               int in_weapon_index, int in_armor_index, int in_berserker_index, bool in_auto_find)>
        make_unit_ui;
    // Units: the level and awakening texts.
    std::function<std::string(std::int64_t in_level)> str_lv;
    std::function<std::string(std::int64_t in_level)> str_awakening;
    // Soldiers: the table row of a soldier index, the record a team holds, and whether the soldier
    // is in the party of a scene's saved set.
    std::function<std::optional<soldier_row>(int in_soldier_index)> soldier_data;
    std::function<std::optional<soldier_record>(int in_team, int in_soldier_index)> soldier_item;
    std::function<bool(int in_team, int in_scene_index, int in_set_index, int in_soldier_index)> is_party;
    // Equipment: the row of an equipment index, the record a team holds, whether it is equipped
    // in a scene's saved set, its picture, and the level and grade texts.
    std::function<std::optional<equipment_row>(int in_equipment_index)> equipment_data;
    std::function<std::optional<equipment_record>(int in_team, int in_equipment_index)> equipment_info;
    std::function<bool(int in_team, int in_scene_index, int in_set_index, int in_equipment_index)>
        equipment_is_equipped;
    std::function<sprite_ptr(int in_equipment_index)> equipment_pic;
    std::function<std::string(int in_lv)> str_reinforcement_lv;
    std::function<std::string(int in_grade)> str_grade;
    std::function<std::string(int in_grade)> grade_color;
    // Berserker forms: the row of an index, the record a team holds, whether it is equipped.
    std::function<std::optional<berserker_row>(int in_berserker_index)> berserker_data;
    std::function<std::optional<berserker_record>(int in_team, int in_berserker_index)> berserker_item;
    std::function<bool(int in_team, int in_scene_index, int in_set_index, int in_berserker_index)>
        berserker_is_equipped;
    // Trophies: the row of an index, the record a team holds, and its picture.
    std::function<std::optional<trophy_row>(int in_trophy_index)> trophy_data;
    std::function<std::optional<trophy_record>(int in_team, int in_trophy_index)> trophy_item;
    std::function<sprite_ptr(int in_trophy_index)> trophy_pic;
    // Collections: the row of an index, the player's record, its picture and the level-up cost.
    std::function<std::optional<collection_row>(int in_collection_index)> collection_data;
    std::function<std::optional<collection_record>(int in_collection_index)> collection_item;
    std::function<sprite_ptr(int in_collection_index)> collection_pic;
    std::function<std::int64_t(int in_collection_index, int in_lv)> collection_levelup_cost;
    // Skills: the rows of a skill and of a hero skill, the hero skill a team holds, whether it is
    // equipped, the skill's picture and the berserker form's button sprite.
    std::function<std::optional<skill_row>(int in_skill_index)> skill_data;
    std::function<std::optional<skill_hero_row>(int in_skill_hero_index)> skill_hero_data;
    std::function<std::optional<skill_hero_record>(int in_team, int in_skill_hero_index)> skill_hero_item;
    std::function<bool(int in_team, int in_scene_index, int in_set_index, int in_skill_hero_index)> skill_is_equipped;
    std::function<sprite_ptr(int in_skill_index)> skill_pic;
    std::function<sprite_ptr(int in_berserker_index)> berserker_btn_sprite;
  };
  static hooks_type& hooks() {
    static hooks_type h;
    return h;
  }

  static sprite_ptr goods_pic(int in_type) { return hooks().goods_pic ? hooks().goods_pic(in_type) : nullptr; }
  static std::string goods_name(int in_type) { return hooks().goods_name ? hooks().goods_name(in_type) : ""; }
  static sprite_ptr badge_pic(int in_index) { return hooks().badge_pic ? hooks().badge_pic(in_index) : nullptr; }
  static sprite_ptr armor_icon(int in_index) { return hooks().armor_icon ? hooks().armor_icon(in_index) : nullptr; }
  static std::string property_ui_path(int in_index) {
    return hooks().property_ui_path ? hooks().property_ui_path(in_index) : "";
  }
  static unit_figure* make_unit_ui(int in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                   engine::vec2 in_pos, engine::vec3 in_scale, logic::enums::ANCHOR_PRESET in_anchor,
                                   bool in_touch_enable, int in_weapon_index, int in_armor_index,
                                   int in_berserker_index, bool in_auto_find) {
    if (!hooks().make_unit_ui) return nullptr;
    return hooks().make_unit_ui(in_unit_type, in_unit_index, in_parent, in_pos, in_scale, in_anchor, in_touch_enable,
                                in_weapon_index, in_armor_index, in_berserker_index, in_auto_find);
  }
  static std::string str_lv(std::int64_t in_level) { return hooks().str_lv ? hooks().str_lv(in_level) : ""; }
  static std::string str_awakening(std::int64_t in_level) {
    return hooks().str_awakening ? hooks().str_awakening(in_level) : "";
  }
  static std::optional<soldier_row> soldier_data(int in_index) {
    return hooks().soldier_data ? hooks().soldier_data(in_index) : std::nullopt;
  }
  static std::optional<soldier_record> soldier_item(int in_team, int in_index) {
    return hooks().soldier_item ? hooks().soldier_item(in_team, in_index) : std::nullopt;
  }
  static bool is_party(int in_team, int in_scene, int in_set, int in_index) {
    return hooks().is_party && hooks().is_party(in_team, in_scene, in_set, in_index);
  }
  static std::optional<equipment_row> equipment_data(int in_index) {
    return hooks().equipment_data ? hooks().equipment_data(in_index) : std::nullopt;
  }
  static std::optional<equipment_record> equipment_info(int in_team, int in_index) {
    return hooks().equipment_info ? hooks().equipment_info(in_team, in_index) : std::nullopt;
  }
  static bool equipment_is_equipped(int in_team, int in_scene, int in_set, int in_index) {
    return hooks().equipment_is_equipped && hooks().equipment_is_equipped(in_team, in_scene, in_set, in_index);
  }
  static sprite_ptr equipment_pic(int in_index) {
    return hooks().equipment_pic ? hooks().equipment_pic(in_index) : nullptr;
  }
  static std::string str_reinforcement_lv(int in_lv) {
    return hooks().str_reinforcement_lv ? hooks().str_reinforcement_lv(in_lv) : "";
  }
  static std::string str_grade(int in_grade) { return hooks().str_grade ? hooks().str_grade(in_grade) : ""; }
  static std::string grade_color(int in_grade) { return hooks().grade_color ? hooks().grade_color(in_grade) : ""; }
  static std::optional<berserker_row> berserker_data(int in_index) {
    return hooks().berserker_data ? hooks().berserker_data(in_index) : std::nullopt;
  }
  static std::optional<berserker_record> berserker_item(int in_team, int in_index) {
    return hooks().berserker_item ? hooks().berserker_item(in_team, in_index) : std::nullopt;
  }
  static bool berserker_is_equipped(int in_team, int in_scene, int in_set, int in_index) {
    return hooks().berserker_is_equipped && hooks().berserker_is_equipped(in_team, in_scene, in_set, in_index);
  }
  static std::optional<trophy_row> trophy_data(int in_index) {
    return hooks().trophy_data ? hooks().trophy_data(in_index) : std::nullopt;
  }
  static std::optional<trophy_record> trophy_item(int in_team, int in_index) {
    return hooks().trophy_item ? hooks().trophy_item(in_team, in_index) : std::nullopt;
  }
  static sprite_ptr trophy_pic(int in_index) { return hooks().trophy_pic ? hooks().trophy_pic(in_index) : nullptr; }
  static std::optional<collection_row> collection_data(int in_index) {
    return hooks().collection_data ? hooks().collection_data(in_index) : std::nullopt;
  }
  static std::optional<collection_record> collection_item(int in_index) {
    return hooks().collection_item ? hooks().collection_item(in_index) : std::nullopt;
  }
  static sprite_ptr collection_pic(int in_index) {
    return hooks().collection_pic ? hooks().collection_pic(in_index) : nullptr;
  }
  static std::int64_t collection_levelup_cost(int in_index, int in_lv) {
    return hooks().collection_levelup_cost ? hooks().collection_levelup_cost(in_index, in_lv) : 0;
  }
  static std::optional<skill_row> skill_data(int in_index) {
    return hooks().skill_data ? hooks().skill_data(in_index) : std::nullopt;
  }
  static std::optional<skill_hero_row> skill_hero_data(int in_index) {
    return hooks().skill_hero_data ? hooks().skill_hero_data(in_index) : std::nullopt;
  }
  static std::optional<skill_hero_record> skill_hero_item(int in_team, int in_index) {
    return hooks().skill_hero_item ? hooks().skill_hero_item(in_team, in_index) : std::nullopt;
  }
  static bool skill_is_equipped(int in_team, int in_scene, int in_set, int in_index) {
    return hooks().skill_is_equipped && hooks().skill_is_equipped(in_team, in_scene, in_set, in_index);
  }
  static sprite_ptr skill_pic(int in_index) { return hooks().skill_pic ? hooks().skill_pic(in_index) : nullptr; }
  static sprite_ptr berserker_btn_sprite(int in_index) {
    return hooks().berserker_btn_sprite ? hooks().berserker_btn_sprite(in_index) : nullptr;
  }
  static engine::component* property_obj_of(engine::game_object& in_obj) {
    return hooks().property_obj_of ? hooks().property_obj_of(in_obj) : nullptr;
  }
};

}  // namespace ns_pic
