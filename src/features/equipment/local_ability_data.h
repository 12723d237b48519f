// ns_equipment::local_ability_data: the base of the armour ability tables: each accepted record
// appends its ability to the armour row of "data/equipment" it names, to the equip list (is_equip)
// or the have list, in table order. No row is kept: the tables always end empty, the abilities
// living on in the equipment rows. A record is refused, silently, without an ability (-1), with a
// ratio or probability of 0 or less, without a target, when the ability rules refuse its numbers,
// or when it names no armour row. Needs "data/equipment" loaded first.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"
#include "src/framework/core/local_data_abstract.h"
#include "src/features/equipment/equipment_ability_data.h"
#include "src/features/equipment/json_ability_data.h"
#include "src/features/equipment/local_data.h"

namespace ns_equipment {

class local_ability_data : public local_json_data::local_data_abstract<equipment_ability_data, json_ability_data> {
 public:
  bool is_equip() const { return is_equip_; }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    const json_ability_data& j = *in_data;
    if (j.a_i == -1 || !(j.r > 0.0f) || !(j.p > 0.0f) || j.t_t == -1) return nullptr;
    auto ability = std::make_shared<ns_ability::ability_stat_default_data>(
        static_cast<ns_ability::ability_enum::index>(j.a_i), j.r, j.p, j.c, j.d,
        static_cast<ns_skill::skill_enum::target_type>(j.t_t), ns_unit::stat_enum::index::NONE,
        static_cast<ns_ability::ability_enum::levelup_type>(j.l_t), j.l_v);
    if (ability->check_exception()) return nullptr;
    const auto row = local_data::instance().get_data_using_index(j.e_i);
    if (!row || row->type != equipment_enum::type::ARMOR) return nullptr;
    (is_equip_ ? row->ability_equip_list : row->ability_have_list).push_back(std::move(ability));
    return nullptr;
  }

 protected:
  local_ability_data(std::string in_tag, std::string in_filename, bool in_is_equip)
      : local_data_abstract(std::move(in_tag), std::move(in_filename)), is_equip_(in_is_equip) {}

 private:
  bool is_equip_ = false;
};

}  // namespace ns_equipment
