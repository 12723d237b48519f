#include "src/services/app/ui/widget/check_box.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/util_mgr.h"

void check_box::init() {
  if (did_init_) return;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_check_.get(), "img_check");
  u.check_null(TAG, txt_.get(), "txt");
  u.set_visible_obj(img_check_.get(), is_select_reserved_);
}

bool check_box::select() const { return img_check_ && img_check_->is_active_and_enabled(); }

void check_box::set_select(bool in_value) {
  if (!did_init_) {
    is_select_reserved_ = in_value;
    return;
  }
  util_mgr::instance().set_visible_obj(img_check_.get(), in_value);
}

void check_box::onClick() {
  set_select(img_check_ ? !img_check_->is_active_and_enabled() : true);
  ns_sound::sound_helper::instance().play_effect_btn_click();
  dispatch_select();
}

bool check_box::set_info(int in_type, int in_sub_type, const std::string& in_str) {
  if (in_str.empty()) return false;
  type_ = in_type;
  sub_type_ = in_sub_type;
  util_mgr::instance().set_text(txt_.get(), in_str, "");
  return true;
}
