/*
 * Fills the popup from an equipment index and equips that armour on request. set_info() looks the
 * index up in the player's own equipment info, then writes the name into both texts and has the
 * figure built. The index it stores is what onEquipClick() later passes to equip_set().
 */
#include "src/features/equipment/ui/armor_take/equipment_armor_take.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"

namespace ns_equipment::armor_take {

void equipment_armor_take::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, transform_unit_.get(), "transform_unit");
}

bool equipment_armor_take::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  equipment_index_ = util_mgr::instance().unpack<int>(in_obj_list, 0, -1);
  const auto info = equipment_info_mgr_my::instance().get_info(equipment_index_);
  const auto row = info ? info->data() : nullptr;
  // row is null both when there is no info and when the info has no data, so this test covers
  // both.
  if (!row || row->type != equipment_enum::type::ARMOR) return false;
  const std::string name = equipment_mgr::instance().str_name(equipment_index_);
  if (txt_title_) txt_title_->set_text(name);
  if (txt_desc_)
    txt_desc_->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("GACHA_BOX_TAKE_DESC"), 0, name));
  // The colour is set only once ensure() succeeds; if it fails, the texts stay filled and the
  // popup is still accepted.
  if (transform_unit_ && equipment_index_ >= 0 && unit_.ensure(transform_unit_.get(), equipment_index_, false)) {
    unit_.get()->set_color(engine::color(1, 1, 1, 1));
  }
  return true;
}

void equipment_armor_take::onEquipClick() {
  // The index is -1 until set_info() stores one, and a click then does nothing.
  if (did_click() || equipment_index_ < 0) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_equipment_equip::equipment_equip_mgr::instance().equip_set(
      ns_scene::scene_enum::index::GAME, -1, equipment_enum::type::ARMOR, equipment_index_, true, true);
  hide(true);
}

void equipment_armor_take::dispose() {
  unit_.dispose();
  popup::dispose();
}

}  // namespace ns_equipment::armor_take
