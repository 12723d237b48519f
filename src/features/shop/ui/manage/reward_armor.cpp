/*
 * Keeps at most one hero figure, made by unit_mgr under transform_unit_ and held in unit_ until
 * the next armour or dispose_unit removes it.
 */
#include "src/features/shop/ui/manage/reward_armor.h"

#include "src/framework/core/enums.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_shop::manage {

bool reward_armor::set_info(const ns_equipment::equipment_data* in_row) {
  if (!in_row) return false;
  set_unit(in_row->index);
  return true;
}

bool reward_armor::set_unit(int in_equipment_index) {
  engine::game_object* parent = transform_unit_.get();
  // Checked before the old figure goes, so a call without a parent leaves the preview as it was.
  if (!parent) return false;
  dispose_unit();
  unit_ = ns_unit::unit_mgr::instance().make_unit_ui(
      ns_unit::unit_enum::unit_type::HERO, 0, parent, {0.0f, 0.0f}, {SCALE, SCALE, SCALE},
      logic::enums::ANCHOR_PRESET::CENTER_TOP, false, -1, in_equipment_index, ns_berserker::berserker_enum::index::NONE,
      false);
  return true;
}

bool reward_armor::dispose_unit() {
  ns_unit::unit_ui* figure = unit_.get();
  if (!figure) return false;
  // The reference is cleared first, so unit() no longer hands out the figure being destroyed.
  unit_.reset();
  util_mgr::instance().dispose(&figure->game_obj(), 0.0f);
  return true;
}

}  // namespace ns_shop::manage
