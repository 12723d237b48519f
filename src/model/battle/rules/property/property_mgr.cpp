/*
 * Answers questions about elements by reading the rows of local_data on each call, so it keeps no
 * copy that could go stale. get_result picks the rule that fits the defender, and calc_buff_ratio
 * turns its outcome into a signed ratio. The name and path methods go through the same row lookup
 * and have a fallback for an element without a row.
 */
#include "src/model/battle/rules/property/property_mgr.h"

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/rules/property/local_data.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_property {

namespace {

using element = property_enum::index;
using result = property_enum::result;

bool is_special_defense(element in_index) { return in_index == element::BRIGHT || in_index == element::DARKNESS; }

}  // namespace

property_mgr& property_mgr::instance() {
  static property_mgr mgr;
  return mgr;
}

std::shared_ptr<property_data> property_mgr::get_data(property_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

std::shared_ptr<property_data> property_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

property_enum::result property_mgr::get_result(element in_attack, element in_defense) const {
  if (in_defense == element::NONE) return result::DRAW;
  // This test comes before the NONE check on the attacker, so an attack without an element against
  // BRIGHT reaches the special rule and ends as WEAK. With the two lines swapped it would be a
  // DRAW.
  if (is_special_defense(in_defense)) return get_result_special(in_attack, in_defense);
  if (in_attack == element::NONE || in_attack == in_defense) return result::DRAW;
  const auto row = get_data(in_attack);
  if (!row) return result::DRAW;
  // The strong element is tested first, so a row naming the same element as both strong and weak
  // gives STRONG.
  if (row->strong_index() == in_defense) return result::STRONG;
  if (row->weak_index() == in_defense) return result::WEAK;
  return result::DRAW;
}

property_enum::result property_mgr::get_result_special(element in_attack, element in_defense) const {
  if (in_attack == in_defense || !is_special_defense(in_defense)) return result::DRAW;
  const auto row = get_data(in_attack);
  // The && binds tighter than the ?:, so a missing row gives WEAK here, whereas get_result answers
  // DRAW for one.
  return row && row->strong_index() == in_defense ? result::STRONG : result::WEAK;
}

float property_mgr::calc_buff_ratio(element in_attack, element in_defense) const {
  switch (get_result(in_attack, in_defense)) {
    case result::STRONG: return property_enum::STRONG_BUFF_RATIO;
    case result::WEAK: return property_enum::WEAK_BUFF_RATIO;
    default: return 0.0f;
  }
}

property_enum::index property_mgr::get_random_property() const {
  // END is one past the last element, so the draw has to leave it out.
  return static_cast<element>(util_mgr::instance().random_value(0, static_cast<int>(element::END), false));
}

engine::sprites::sprite_ptr property_mgr::get_icon(element in_index) const {
  const char* name = nullptr;
  switch (in_index) {
    case element::WATER: name = "property-water"; break;
    case element::FIRE: name = "property-fire"; break;
    case element::WIND: name = "property-wind"; break;
    default: return nullptr;
  }
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, name);
}

std::string property_mgr::get_ui_path(element in_index) const {
  // NONE is handled before the lookup because it has no row and would otherwise give an empty
  // path; it gives "prefab/property/none" instead.
  if (in_index == element::NONE) return get_ui_path(std::string(UI_FILENAME_NONE));
  auto row = get_data(in_index);
  return row ? get_ui_path(row->filename()) : std::string();
}

std::string property_mgr::get_ui_path(const std::string& in_filename) const {
  if (in_filename.empty()) return {};
  return lang_mgr::fill_placeholder(UI_PATH_FORMAT, 0, in_filename);
}

std::string property_mgr::str_name(element in_index) const {
  const auto row = get_data(in_index);
  return row ? row->name() : lang_mgr::instance().get_text("PROPERTY_NONE");
}

std::string property_mgr::str_name_with_title(element in_index) const {
  return str_name(in_index) + " " + lang_mgr::instance().get_text("PROPERTY");
}

bool property_mgr::show_overview() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PROPERTY_OVERVIEW, nullptr);
}

}  // namespace ns_property
