/*
 * Drives one list entry for an equipment row: its picture, its selection mark and its equip and
 * unequip buttons. init wires the buttons once, and refresh redraws the entry from whatever data()
 * holds. A click on the entry only raises event_click with the item itself, while the two equip
 * buttons go straight to equipment_equip_mgr through equip.
 */
#include "src/features/equipment/ui/manage/parts/item.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"

namespace ns_equipment::manage::parts {

namespace {

using team = ns_team::team_enum::team_type;

// Connects a button to a method of the item. The lambda holds the item through a ref and tests it
// at click time, so an empty ref makes the click do nothing; a null button is skipped.
template <class F>
void listen(engine::ui::button* in_btn, item* in_item, F in_action) {
  if (!in_btn) return;
  engine::ref<item> self(in_item);
  in_btn->on_click().add([self, in_action] {
    if (self) (self.get()->*in_action)();
  });
}

}  // namespace

bool item::init() {
  // A false from the base returns before any click listener is added.
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, pic_.get(), "pic");
  u.check_null(TAG, img_select_.get(), "img_select");
  u.check_null(TAG, btn_equip_.get(), "btn_equip");
  u.check_null(TAG, btn_unequip_.get(), "btn_unequip");
  listen(btn_.get(), this, &item::onClick);
  listen(btn_equip_.get(), this, &item::onEquipClick);
  listen(btn_unequip_.get(), this, &item::onUnequipClick);
  if (pic_) pic_->init();
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  if (pic_) pic_->set_info(data()->equipment_data(), team::MY_TEAM, data()->scene_index(), data()->set_index());
  refresh_select();
  return true;
}

void item::onClick() {
  if (game_info_mgr::instance().is_scrolling() || !data()) return;
  event_click.raise(this);
}

void item::onEquipClick() { equip(true); }
void item::onUnequipClick() { equip(false); }

void item::equip(bool in_is_equip) {
  if (game_info_mgr::instance().is_scrolling() || !data() || !data()->equipment_data()) return;
  const auto& row = data()->equipment_data();
  // Only an owned item can be equipped or taken off. The sound follows all the checks, so a
  // refused press is silent.
  if (!equipment_info_mgr_my::instance().is_exist_equipment(row->index)) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The row's type goes along in both cases, and -1 as the index means take off: for item 12,
  // equipping passes 12 and unequipping passes -1.
  ns_equipment_equip::equipment_equip_mgr::instance().equip_set(data()->scene_index(), data()->set_index(), row->type,
                                                                in_is_equip ? row->index : -1, true, true);
}

void item::refresh_btn_equip() {
  const int index = data() ? data()->equipment_index() : -1;
  // Without data the index is -1, which makes is_have false; the && below then stops before data()
  // is dereferenced, and both buttons are hidden. For an owned item exactly one of the two is
  // visible.
  const bool is_have = index >= 0 && equipment_info_mgr_my::instance().is_exist_equipment(index);
  const bool is_equip =
      is_have && ns_equipment_equip::equipment_equip_info_mgr::is_equipped(team::MY_TEAM, data()->scene_index(),
                                                                           data()->set_index(), index);
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(btn_equip_.get(), is_have && !is_equip);
  u.set_visible_obj(btn_unequip_.get(), is_have && is_equip);
}

}  // namespace ns_equipment::manage::parts
