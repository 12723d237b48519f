// ns_pic::pic_services: what the item pictures read from the libraries above the app layer
// (goods icons and names, badge sprites, armour icons, element symbol templates). Each library
// installs its slot when its manager is made; an empty slot answers nothing (null sprite, empty
// text), so a picture drawn before then shows its empty state.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace engine {
class component;
class game_object;
}  // namespace engine

namespace ns_pic {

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
  static engine::component* property_obj_of(engine::game_object& in_obj) {
    return hooks().property_obj_of ? hooks().property_obj_of(in_obj) : nullptr;
  }
};

}  // namespace ns_pic
