/*
 * Turns JSON records into equipment rows and answers lookups on them. make_data fills the plain
 * fields, then str_name and derive complete the row from the language texts and the formula table,
 * so the formulas must be loaded first. Lookups walk the rows in key order: the list getters share
 * collect, the others stop at the first match. After a language change reset_str renews the names
 * and leaves the rest of each row alone.
 */
#include "src/features/equipment/local_data.h"

#include <string>

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/local_data_load.h"
#include "src/features/equipment/local_ability_make_data.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_equipment::equipment_data, ns_equipment::json_data>;

namespace ns_equipment {

using type = equipment_enum::type;

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  const json_data& j = *in_data;
  auto row = std::make_shared<equipment_data>(j.i, "", j.n, static_cast<type>(j.t),
                                              static_cast<equipment_enum::grade>(j.g), j.s, j.t_o);
  row->sub_type = static_cast<equipment_enum::sub_type>(j.s_t);
  row->grade_order = j.g_o;
  row->pick_enable = is_flag(j.p_e);
  // These two steps come last because they read the fields set above: str_name needs the type and
  // sub type, derive the type, grade and grade order.
  row->name = str_name(*row);
  derive(*row);
  return row;
}

bool local_data::load_complete() {
  local_json_data::drop_misplaced_rows(*data_, tag_);
  // Dropped rows do not fail the load.
  return true;
}

std::string local_data::str_name(const equipment_data& in_row) {
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = lang.get_text(in_row.name_lang);
  // Stays null for armour, which keeps the bare text.
  const char* wrap = nullptr;
  if (in_row.type == type::ACCESSORY) {
    wrap = "ACC_ACC";
  } else if (in_row.type == type::WEAPON) {
    wrap = in_row.sub_type == equipment_enum::sub_type::AX ? "WEAPON_AX" : "WEAPON_SWORD";
  }
  return wrap ? lang_mgr::fill_placeholder(lang.get_text(wrap), 0, text) : text;
}

void local_data::derive(equipment_data& io_row) {
  ns_ability::ability_enum::index ability = ns_ability::ability_enum::index::NONE;
  if (io_row.type == type::WEAPON) ability = ns_ability::ability_enum::index::ATK_PERCENT_ADD;
  if (io_row.type == type::ACCESSORY) ability = ns_ability::ability_enum::index::HP_PERCENT_ADD;
  // Armour leaves here with its lists untouched; the armour ability tables fill them later.
  if (ability == ns_ability::ability_enum::index::NONE) return;
  const auto formula = local_ability_make_data::instance().get_data(io_row.type, io_row.grade);
  // Without a formula the row is still kept, only with no derived abilities or cost.
  if (!formula) return;
  const float g = static_cast<float>(io_row.grade_order);
  // Both abilities differ only in ratio and growth per level; probability is fixed at 1, cooldown
  // and duration at -1.
  const auto make = [ability](float in_ratio, float in_level_up_value) {
    return std::make_shared<ns_ability::ability_stat_default_data>(
        ability, in_ratio, 1.0f, -1.0f, -1.0f, ns_skill::skill_enum::target_type::MYSELF, ns_unit::stat_enum::index::NONE,
        ns_ability::ability_enum::levelup_type::RATIO, in_level_up_value);
  };
  // Each number is base plus step times grade order: base 10, step 2 and grade order 3 give 16.
  // The lists are assigned, not appended to, so deriving a row again leaves one ability in each.
  io_row.ability_equip_list = {make(formula->equip_base + formula->equip_base_add * g,
                                    formula->equip_inc + formula->equip_inc_add * g)};
  io_row.ability_have_list = {make(formula->have_base + formula->have_base_add * g,
                                   formula->have_inc + formula->have_inc_add * g)};
  const float cost = formula->cost_base + formula->cost_base_add * g;
  const float cost_inc = formula->cost_inc + formula->cost_inc_add * g;
  io_row.cost = std::make_shared<equipment_data::number>(cost);
  io_row.cost_inc = std::make_shared<equipment_data::number>(cost_inc);
}

template <class Match>
std::shared_ptr<local_data::data_list> local_data::collect(Match in_match) const {
  // Null means an empty table; a filled table without a match gives an empty list instead.
  if (!data_ || data_->count() < 1) return nullptr;
  auto out = std::make_shared<data_list>();
  for (int key : data_->index_list()) {
    const data_ptr row = data_->get_item(key);
    if (row && in_match(*row)) out->push_back(row);
  }
  return out;
}

std::shared_ptr<local_data::data_list> local_data::get_data_list_using_type(type in_type) const {
  // NONE is a wildcard here and in the grade list, whereas the single-row lookups below answer it
  // with null.
  return collect([in_type](const equipment_data& r) { return in_type == type::NONE || r.type == in_type; });
}

std::shared_ptr<local_data::data_list> local_data::get_data_list_using_grade(equipment_enum::grade in_grade) const {
  return collect(
      [in_grade](const equipment_data& r) { return in_grade == equipment_enum::grade::NONE || r.grade == in_grade; });
}

local_data::data_ptr local_data::get_data_using_type(type in_type, int in_type_order) const {
  if (in_type == type::NONE || in_type_order < 0 || !data_) return nullptr;
  for (int key : data_->index_list()) {
    const data_ptr row = data_->get_item(key);
    if (row && row->type == in_type && row->type_order == in_type_order) return row;
  }
  return nullptr;
}

local_data::data_ptr local_data::get_data_using_star(type in_type, equipment_enum::grade in_grade, int in_star) const {
  if (in_type == type::NONE || in_grade == equipment_enum::grade::NONE || in_star < 1 || !data_) return nullptr;
  for (int key : data_->index_list()) {
    const data_ptr row = data_->get_item(key);
    if (row && row->type == in_type && row->grade == in_grade && row->star == in_star) return row;
  }
  return nullptr;
}

bool local_data::reset_str() {
  if (!data_ || data_->count() < 1) return false;
  for (int key : data_->index_list()) {
    // The name is written into the shared row itself, so holders of the row pointer see the new
    // text, and abilities already appended to armour rows survive.
    if (const data_ptr row = data_->get_item(key)) row->name = str_name(*row);
  }
  return true;
}

}  // namespace ns_equipment
