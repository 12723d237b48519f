// ns_equipment_sub::equipment_sub_list: the add-ons of one unit, each kind at most once, made by
// its factory with the numbers of the ability that grants them, or reused from the shared pool.
// A reset hides every add-on and pools it. Owned by its unit (made at the unit's first init,
// disposed with it, which destroys the add-ons' objects); main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_factory.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_item.h"
#include "src/model/battle/objects/equipment_sub_enum.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_equipment_sub {

class equipment_sub_list : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_list";
  using target_type = ns_skill::skill_enum::target_type;

  equipment_sub_list() { init(); }
  ~equipment_sub_list() override;

  // The add-on of that kind with the ability's own target type and no damage add ratio; false
  // for NONE, no numbers or no unit.
  bool refresh(ns_unit::unit* in_unit, equipment_sub_enum::index in_index,
               const ns_ability::ability_stat_data* in_ability_stat_data);
  // Refused for a NONE target type, no numbers, unit, factory or row (or a row of another kind),
  // index NONE or a kind held already; a pooled add-on of the kind is reused, else the factory
  // makes one.
  bool add_item(equipment_sub_enum::index in_index, ns_unit::unit* in_unit,
                const ns_ability::ability_stat_data* in_ability_stat_data, target_type in_target_type,
                float in_damage_add_ratio);
  void onMakeComplete(equipment_sub_item* in_item);
  // False without an add-on of that kind.
  bool ready_skill(equipment_sub_enum::index in_index);
  equipment_sub_item* get_item(equipment_sub_enum::index in_index) const;
  // Every add-on hidden and pooled, the list emptied.
  bool push_pool();
  bool reset() {
    push_pool();
    return true;
  }
  // Re-arms a pooled add-on for the unit, moves it under the unit's object and shows it.
  bool set_item_reuse(equipment_sub_item* in_item, const std::shared_ptr<equipment_sub_data>& in_data,
                      ns_unit::unit* in_unit, float in_ratio, float in_range, float in_range_circle,
                      target_type in_target_type, float in_damage_add_ratio);
  bool reset_items();
  bool dispose_items(bool in_is_null);
  bool is_exist() const { return items_ && !items_->empty(); }
  const std::vector<engine::ref<equipment_sub_item>>* items() const { return items_.get(); }
  equipment_sub_factory* factory() const { return factory_.get(); }

  void dispose() override;

 private:
  void init();

  std::unique_ptr<std::vector<engine::ref<equipment_sub_item>>> items_;
  std::unique_ptr<equipment_sub_factory> factory_;
};

}  // namespace ns_equipment_sub
