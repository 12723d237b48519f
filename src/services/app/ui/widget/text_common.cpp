#include "src/services/app/ui/widget/text_common.h"

#include "engine/core/game_object.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

void text_common::init() {
  if (did_init_) return;
  did_init_ = true;
  txt_ = game_obj().get_component<engine::ui::text>();
  if (!txt_) return;
  const std::string str = reserved_str_.empty() ? lang_mgr::instance().get_text(str_lang_) : reserved_str_;
  util_mgr::instance().set_text(txt_.get(), decorate(str), "");
  if (reserved_alpha_ >= 0.0f) apply_alpha(reserved_alpha_);
}

std::string text_common::decorate(const std::string& in_str) const {
  const util_mgr& u = util_mgr::instance();
  switch (add_type_) {
    case ADD_TYPE::APOSTROPHE:
      return u.str_apostrophe(in_str);
    case ADD_TYPE::LINE:
      return u.str_line(in_str);
    case ADD_TYPE::BRACKET_SOFT:
      return u.str_bracket(in_str);
    case ADD_TYPE::BRACKET_HARD:
      return u.str_bracket_hard(in_str);
    case ADD_TYPE::BRACKET_LINE:
      return u.str_bracket_line(in_str);
    default:
      return in_str;
  }
}

std::string text_common::text() const { return txt_ ? txt_->get_text() : ""; }

void text_common::set_text(const std::string& in_str) {
  if (!did_init_) {
    reserved_str_ = in_str;
    return;
  }
  util_mgr::instance().set_text(txt_.get(), in_str, "");
}

float text_common::alpha() const { return txt_ ? txt_->get_color().a : 0.0f; }

void text_common::apply_alpha(float in_alpha) {
  if (!txt_) return;
  engine::color c = txt_->get_color();
  c.a = in_alpha;
  txt_->set_color(c);
}

void text_common::set_alpha(float in_alpha) {
  if (in_alpha < 0.0f) return;
  if (!did_init_) {
    reserved_alpha_ = in_alpha;
    return;
  }
  apply_alpha(in_alpha);
}

void text_common::dispose() {
  did_init_ = false;
  txt_.reset();
}
