// ns_property::property_mgr: the element rules: an element's row, the result of an attack element
// against a defence element (with the rule for bright and darkness defenders) and the attack ratio
// it adds, a random element, and an element's name, icon and symbol template path. Stateless
// process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/model/battle/rules/property/property_data.h"

namespace ns_property {

class property_mgr {
 public:
  static constexpr const char* TAG = "ns_property.property_mgr";
  static constexpr const char* UI_PATH_FORMAT = "prefab/property/{0}";
  static constexpr const char* UI_FILENAME_NONE = "none";

  static property_mgr& instance();

  // Null for NONE or an element without a row.
  std::shared_ptr<property_data> get_data(property_enum::index in_index) const;
  std::shared_ptr<property_data> get_data(int in_index) const;
  // DRAW against no defence element, for no attack element or the same one, and for an attack
  // element without a row; bright and darkness defenders by get_result_special; otherwise by the
  // attack element's strong and weak elements.
  property_enum::result get_result(property_enum::index in_attack, property_enum::index in_defense) const;
  // A bright or darkness defender takes the STRONG result only from the element strong against
  // it, a DRAW from its own element, and the WEAK result from everything else; DRAW for other
  // defenders.
  property_enum::result get_result_special(property_enum::index in_attack, property_enum::index in_defense) const;
  // +0.2 STRONG, -0.2 WEAK, 0 DRAW.
  float calc_buff_ratio(property_enum::index in_attack, property_enum::index in_defense) const;
  // One of the six elements, uniformly.
  property_enum::index get_random_property() const;
  // The COMMON atlas icon of WATER, FIRE and WIND; null for every other element.
  engine::sprites::sprite_ptr get_icon(property_enum::index in_index) const;
  // "prefab/property/{0}" with the row's file name ("none" for NONE); "" without a row or name.
  std::string get_ui_path(property_enum::index in_index) const;
  // The same template for a file name; "" for an empty name.
  std::string get_ui_path(const std::string& in_filename) const;
  // The row's name; the text of "PROPERTY_NONE" without a row (NONE included).
  std::string str_name(property_enum::index in_index) const;
  // "{name} {the text of PROPERTY}".
  std::string str_name_with_title(property_enum::index in_index) const;
  // Opens the element overview popup; the popup manager's answer.
  bool show_overview() const;

 private:
  property_mgr() = default;
};

}  // namespace ns_property
