/*
 * Answers questions about add-on kinds from the loaded table: both get_data overloads end in the
 * same lookup by number, and is_attack_type builds on it.
 */
#include "src/model/battle/objects/equipment_sub/equipment_sub_mgr.h"

#include "src/model/battle/objects/equipment_sub/local_data.h"

namespace ns_equipment_sub {

equipment_sub_mgr& equipment_sub_mgr::instance() {
  static equipment_sub_mgr mgr;
  return mgr;
}

std::shared_ptr<equipment_sub_data> equipment_sub_mgr::get_data(equipment_sub_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

std::shared_ptr<equipment_sub_data> equipment_sub_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

bool equipment_sub_mgr::is_attack_type(equipment_sub_enum::index in_index) const {
  const auto row = get_data(in_index);
  // A kind without a row counts as not attacking.
  return row && row->type() == equipment_sub_enum::type::ATTACK;
}

}  // namespace ns_equipment_sub
