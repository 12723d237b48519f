/*
 * Derives a tab's whole look from whether its button can be pressed. init collects the button,
 * label and check mark once, and the other methods rely on what it found.
 */
#include "src/framework/widget/tab_abstract.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

bool tab_abstract::init() {
  // Both awake and part_base call init, so the second call must change nothing.
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  btn_ = game_obj().get_component<engine::ui::button>();
  // A label or check mark set beforehand wins over the search by child name.
  if (!txt_) txt_ = u.find_obj<engine::ui::text>(&transform(), "txt");
  if (!img_check_) img_check_ = u.find_obj<engine::ui::image>(&transform(), "img_check");
  return true;
}

bool tab_abstract::interactable() const { return btn_ && btn_->interactable(); }

void tab_abstract::set_interactable(bool in_value) {
  // Without a button the check mark and colour stay as they are too.
  if (!btn_) return;
  btn_->set_interactable(in_value);
  util_mgr::instance().set_visible_obj(img_check_.get(), !in_value);
  set_text_color(in_value ? txt_color_normal_ : txt_color_select_);
}

bool tab_abstract::add_click_listener(const std::function<void()>& in_action) {
  if (!in_action || !btn_) return false;
  btn_->on_click().add(in_action);
  return true;
}

std::string tab_abstract::text() const { return txt_ ? txt_->get_text() : ""; }

bool tab_abstract::set_text(const std::string& in_str) { return util_mgr::instance().set_text(txt_.get(), in_str, ""); }

bool tab_abstract::set_text_color(engine::color in_color) {
  if (!txt_) return false;
  return util_mgr::instance().set_color(txt_.get(), in_color);
}
