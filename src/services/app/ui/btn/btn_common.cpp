/*
 * Wraps an engine button, its image and its label so that they can be configured before they are
 * looked up. Until init() has run, the setters for text, alpha, interactable state and colour
 * store their values; afterwards they write straight to the widgets. init() finds the widgets and
 * then applies what was stored.
 */
#include "src/services/app/ui/btn/btn_common.h"

#include "engine/core/game_object.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

void btn_common::onClick() {
  if (!event_click.empty()) event_click.raise();
}

void btn_common::init() {
  if (did_init_) return;
  // Set before the calls below: set_alpha() and set_interactable() would otherwise store the
  // values again instead of applying them.
  did_init_ = true;
  btn_ = game_obj().get_component<engine::ui::button>();
  img_ = game_obj().get_component<engine::ui::image>();
  init_text();
  set_text_after_init();
  if (reserved_alpha_ >= 0.0f) set_alpha(reserved_alpha_);
  set_interactable(reserved_interactable_);
}

bool btn_common::init_text() {
  // A label given through set_txt() wins over the search by name.
  if (txt_) return true;
  txt_ = util_mgr::instance().find_obj<engine::ui::text>(&transform(), "Text");
  return static_cast<bool>(txt_);
}

bool btn_common::set_text_after_init() {
  if (!txt_) return false;
  // An empty reserved string counts as none, so the language key's text is used.
  txt_->set_text(!reserved_str_.empty() ? reserved_str_ : lang_mgr::instance().get_text(str_lang_));
  if (has_reserved_text_color_) txt_->set_color(reserved_text_color_);
  return true;
}

std::string btn_common::text() const { return txt_ ? txt_->get_text() : std::string(); }

void btn_common::set_text(const std::string& in_str) {
  if (!did_init_) {
    reserved_str_ = in_str;
    return;
  }
  if (txt_) txt_->set_text(in_str);
}

float btn_common::alpha() const { return img_ ? img_->get_color().a : 0.0f; }

void btn_common::set_alpha(float in_alpha) {
  // Negative values mark "nothing reserved" in reserved_alpha_, which starts at -1, so they cannot
  // be real alphas.
  if (in_alpha < 0.0f) return;
  if (!did_init_) {
    reserved_alpha_ = in_alpha;
    return;
  }
  if (img_) img_->set_alpha(in_alpha);
}

bool btn_common::interactable() const { return btn_ && btn_->interactable(); }

void btn_common::set_interactable(bool in_value) {
  if (!did_init_) {
    reserved_interactable_ = in_value;
    return;
  }
  if (btn_) btn_->set_interactable(in_value);
}

engine::color btn_common::text_color() const {
  return txt_ ? txt_->get_color() : engine::color(1.0f, 1.0f, 1.0f, 1.0f);
}

void btn_common::set_text_color(engine::color in_color) {
  if (!did_init_) {
    reserved_text_color_ = in_color;
    has_reserved_text_color_ = true;
    return;
  }
  has_reserved_text_color_ = false;
  if (txt_) txt_->set_color(in_color);
}

bool btn_common::show() { return util_mgr::instance().set_visible_obj(&game_obj(), true); }

bool btn_common::hide() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

void btn_common::dispose() {
  btn_.reset();
  img_.reset();
  txt_.reset();
  event_click.clear();
  // Lets init() run again; the reserved values are not cleared and would be applied once more.
  did_init_ = false;
}
