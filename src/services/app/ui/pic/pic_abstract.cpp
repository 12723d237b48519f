/*
 * Sets up and changes a picture's image, labels and button. did_init_ lets the set-up run once;
 * reset hides both labels and puts the empty sprite back through set_pic. The colour and material
 * setters hand the image to shared managers.
 */
#include "src/services/app/ui/pic/pic_abstract.h"

#include "src/framework/loader/material_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_pic {

bool pic_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, btn_.get(), "btn");
  // Only switches off: a button the picture uses keeps the state it had.
  if (btn_ && !use_btn_) btn_->set_enabled(false);
  return true;
}

bool pic_abstract::reset() {
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(txt_name_.get(), false);
  u.set_visible_obj(txt_lv_.get(), false);
  // With no empty sprite given, set_pic refuses the null and the old picture stays.
  reset_pic();
  return true;
}

bool pic_abstract::set_pic(const sprite_ptr& in_sprite) {
  if (!img_pic_ || !in_sprite) return false;
  img_pic_->set_sprite(in_sprite);
  return true;
}

bool pic_abstract::set_color(engine::color in_color) {
  return util_mgr::instance().set_color(img_pic_.get(), in_color);
}

bool pic_abstract::set_material_default() {
  lib_material::material_mgr* materials = lib_material::material_mgr::instance();
  return img_pic_ && materials && materials->set_default(img_pic_.get());
}

bool pic_abstract::set_material_gray() {
  lib_material::material_mgr* materials = lib_material::material_mgr::instance();
  return img_pic_ && materials && materials->set_gray(img_pic_.get());
}

}  // namespace ns_pic
