// ns_equipment::local_data: the equipment table "data/equipment" (label "equipment data"), rows
// keyed by their position, which must be the row's equipment index (a misplaced row is dropped at
// load, since owned items key by the index and every lookup goes by position). Each weapon and
// accessory row derives its equip and have abilities and its reinforcement cost from the formula
// table, which loads first; the armour ability tables, loaded after it, append the armours'
// abilities. Names are localised at load and again after a language change. Rows can also be added
// in code (fixtures). Lazy process-wide singleton, main thread only.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <vector>

#include "src/framework/core/local_data_abstract.h"
#include "src/features/equipment/equipment_data.h"
#include "src/features/equipment/json_data.h"

namespace ns_equipment {

class local_data : public local_json_data::local_data_abstract<equipment_data, json_data> {
 public:
  static constexpr const char* TAG = "equipment data";
  static constexpr const char* FILENAME = "data/equipment";
  using data_list = std::vector<data_ptr>;

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override;
  bool load_complete() override;

  // Every row of that type (NONE: every row) in key order; null when the table holds no rows.
  std::shared_ptr<data_list> get_data_list_using_type(equipment_enum::type in_type) const;
  // The same by grade.
  std::shared_ptr<data_list> get_data_list_using_grade(equipment_enum::grade in_grade) const;
  // The first row in key order with that type and type order; null for NONE or an order below 0.
  data_ptr get_data_using_type(equipment_enum::type in_type, int in_type_order) const;
  // The first row with that type, grade and star; null for NONE or a star below 1.
  data_ptr get_data_using_star(equipment_enum::type in_type, equipment_enum::grade in_grade, int in_star) const;
  // Every row's name again in the current language; false when no row is loaded.
  bool reset_str();

  // The localised name of a row: the bare name's text, inside "ACC_ACC" for an accessory and
  // "WEAPON_AX" or "WEAPON_SWORD" (any sub type but AX) for a weapon.
  static std::string str_name(const equipment_data& in_row);
  // The abilities and reinforcement cost of a weapon or accessory row from its formula; nothing
  // for other types or without a formula row.
  static void derive(equipment_data& io_row);

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
  template <class Match>
  std::shared_ptr<data_list> collect(Match in_match) const;
};

}  // namespace ns_equipment
