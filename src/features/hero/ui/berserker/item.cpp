/*
 * Shows one record of the berserker grid and reports taps on it. refresh copies the record into
 * the picture and the frame, while a tap only raises event_click with the cell itself; choosing
 * the selection is left to the listener, which can use select and unselect.
 */
#include "src/features/hero/ui/berserker/item.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_hero::manage::berserker {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, pic_.get(), "pic");
  u.check_null(TAG, img_select_.get(), "img_select");
  if (data()) unselect(true);
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  if (pic_) {
    pic_->set_info(data()->berserker_data(), ns_team::team_enum::team_type::MY_TEAM, data()->scene_index(),
                   data()->set_index());
  }
  set_visible_select(data()->is_select());
  return true;
}

void item::onClick() {
  // Without a listener the tap is dropped before the sound, so a click is heard only when it is
  // also passed on.
  if (!data() || event_click.count() == 0 || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  event_click.raise(this);
}

// With false only the frame changes. The record keeps its flag, and the next refresh draws the
// frame from that flag again.
void item::select(bool in_is_change_data) {
  if (in_is_change_data && data()) data()->set_is_select(true);
  set_visible_select(true);
}

void item::unselect(bool in_is_change_data) {
  if (in_is_change_data && data()) data()->set_is_select(false);
  set_visible_select(false);
}

void item::set_visible_select(bool in_is_visible) {
  util_mgr::instance().set_visible_obj(img_select_.get(), in_is_visible);
}

bool item::interactable() const { return pic_ && pic_->interactable(); }

void item::set_interactable(bool in_value) {
  if (pic_) pic_->set_interactable(in_value);
}

void item::dispose() {
  // With the listeners gone, onClick stops at its count check until someone subscribes again.
  event_click.clear();
  ListViewItem::dispose();
}

}  // namespace ns_hero::manage::berserker
