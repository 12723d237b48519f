/*
 * Keeps an item's two ability lists in step with its level, awakening and table row. One flag
 * covers both lists, which are built together; level and awakening writes rebuild at once, while
 * linking a row only drops them until the next read.
 */
#include "src/features/equipment/equipment_info.h"

#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_armor_data.h"

namespace ns_equipment {

void equipment_info::set_lv(int in_value) {
  if (in_value < 1) return;
  lv_ = in_value;
  rebuild_abilities();
}

void equipment_info::set_awakening(int in_value) {
  if (in_value < 0) return;
  awakening_ = in_value;
  rebuild_abilities();
}

void equipment_info::set_data(std::shared_ptr<equipment_data> in_data) {
  data_ = std::move(in_data);
  did_build_abilities_ = false;
  ability_equip_list_.reset();
  ability_have_list_.reset();
}

bool equipment_info::is_lv_max() const {
  if (!data_ || data_->type != equipment_enum::type::ARMOR) return false;
  const auto armor = local_armor_data::instance().get_data_using_equipment_index(equipment_index_);
  // A maximum of 0 or less, such as the default -1, means no cap.
  return armor && armor->max_lv > 0 && lv_ >= armor->max_lv;
}

void equipment_info::rebuild_abilities() {
  did_build_abilities_ = false;
  ability_equip_list();
}

const equipment_info::ability_list_ptr& equipment_info::ability_equip_list() const {
  if (!did_build_abilities_) {
    // Set even without a row, so the null lists count as built until set_data or a rebuild clears
    // the flag.
    did_build_abilities_ = true;
    ability_equip_list_.reset();
    ability_have_list_.reset();
    if (data_) {
      const equipment_mgr& mgr = equipment_mgr::instance();
      ability_equip_list_ = mgr.make_ability_list(&data_->ability_equip_list, data_->grade, lv_, awakening_, true);
      ability_have_list_ = mgr.make_ability_list(&data_->ability_have_list, data_->grade, lv_, awakening_, false);
    }
  }
  return ability_equip_list_;
}

const equipment_info::ability_list_ptr& equipment_info::ability_have_list() const {
  // Called for its side effect: it fills the have list as well.
  ability_equip_list();
  return ability_have_list_;
}

}  // namespace ns_equipment
