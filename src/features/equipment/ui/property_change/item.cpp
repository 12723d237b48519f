/*
 * Draws one element row and reports taps on it. init ties the button to onClick, refresh paints
 * the row from its data, and a tap raises event_click with the row itself. The tap does not move
 * the marker; that is left to select and unselect. Because the chosen flag is kept in the data, a
 * refresh can restore the marker on a reused row.
 */
#include "src/features/equipment/ui/property_change/item.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_equipment::property_change {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, img_select_.get(), "img_select");
  u.check_null(TAG, property_.get(), "property");
  if (btn_) {
    engine::ref<item> self(this);
    btn_->on_click().add([self] {
      if (self) self->onClick();
    });
  }
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  util_mgr::instance().set_text(txt_title_.get(), ns_property::property_mgr::instance().str_name(data()->property()), "");
  if (property_) property_->set_info(data()->property());
  util_mgr::instance().set_visible_obj(img_select_.get(), data()->is_select());
  return true;
}

void item::onClick() {
  if (game_info_mgr::instance().is_scrolling() || !data()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  event_click.raise(this);
}

// With in_is_change_data false only the marker changes and the flag in the data stays as it was,
// so the next refresh draws from that flag.
void item::select(bool in_is_change_data) {
  if (in_is_change_data && data()) data()->set_is_select(true);
  util_mgr::instance().set_visible_obj(img_select_.get(), true);
}

void item::unselect(bool in_is_change_data) {
  if (in_is_change_data && data()) data()->set_is_select(false);
  util_mgr::instance().set_visible_obj(img_select_.get(), false);
}

}  // namespace ns_equipment::property_change
