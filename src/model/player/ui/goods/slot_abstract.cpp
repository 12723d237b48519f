/*
 * Keeps the type and index a slot stands for, draws its picture and routes an amount to the
 * numeric set_value overload a subclass overrides. Each set_info overload goes through
 * set_info_internal first, so type_ and index_ are already current when the amount is formatted;
 * slot3 reads them back to look up what is held. The finished text reaches the widget through the
 * string overload.
 */
#include "src/model/player/ui/goods/slot_abstract.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"

namespace ns_goods {

void slot_abstract::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_value_.get(), "txt_value");
}

bool slot_abstract::set_value(int) { return false; }

bool slot_abstract::set_value(int, bool) { return false; }

bool slot_abstract::set_value(int, int) { return false; }

bool slot_abstract::set_info_internal(reward_type in_type, int in_index) {
  // Checked before any write, so a refused call leaves the former type, index and picture in
  // place.
  if (in_type == reward_type::NONE || in_index < 0) return false;
  type_ = in_type;
  index_ = in_index;
  set_pic();
  return true;
}

bool slot_abstract::set_info(reward_type in_type, int in_index, int in_value) {
  if (!set_info_internal(in_type, in_index)) return false;
  set_value(in_value);
  return true;
}

bool slot_abstract::set_info(reward_type in_type, int in_index, int in_value, bool in_is_mine) {
  if (!set_info_internal(in_type, in_index)) return false;
  // The result is dropped: slot2 does not override this form, so there the text stays unchanged
  // and set_info still returns true.
  set_value(in_value, in_is_mine);
  return true;
}

bool slot_abstract::set_info(reward_type in_type, int in_index, int in_value_min, int in_value_max) {
  if (!set_info_internal(in_type, in_index)) return false;
  set_value(in_value_min, in_value_max);
  return true;
}

bool slot_abstract::set_pic() {
  engine::ui::image* img = img_pic_.get();
  if (!img) return false;
  auto pic = ns_reward::reward_mgr::instance().get_pic(type_, index_);
  if (!pic) return false;
  img->set_sprite(pic);
  return true;
}

bool slot_abstract::set_value(const std::string& in_str) {
  return util_mgr::instance().set_text(txt_value_.get(), in_str, "");
}

bool slot_abstract::set_text_color(engine::color in_color) {
  engine::ui::text* text = txt_value_.get();
  if (!text) return false;
  text->set_color(in_color);
  return true;
}

void slot_abstract::onClick() { ns_reward::reward_mgr::instance().show_overview(type_, index_, 1, true); }

}  // namespace ns_goods
