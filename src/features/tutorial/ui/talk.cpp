/*
 * Fills one talk box's name, text and portrait. set_widgets stores the references and awake checks
 * them; set_desc, set_name and set_pic each test their own widget again and answer false when it
 * is absent.
 */
#include "src/features/tutorial/ui/talk.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/util_mgr.h"

namespace ns_tutorial {

void talk::set_widgets(const widgets& in_widgets) {
  txt_name_ = in_widgets.txt_name;
  txt_desc_ = in_widgets.txt_desc;
  img_pic_ = in_widgets.img_pic;
}

void talk::awake() {
  const util_mgr& util = util_mgr::instance();
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, txt_desc_.get(), "txt_desc");
  util.check_null(TAG, img_pic_.get(), "img_pic");
}

// The results of the setters are dropped, so the answer is true even when a widget or the picture
// was missing.
bool talk::set_info(const std::string& in_text, const std::string& in_name,
                    const engine::sprites::sprite_ptr& in_picture, bool) {
  set_desc(in_text);
  set_name(in_name);
  set_pic(in_picture);
  return true;
}

bool talk::set_desc(const std::string& in_text) {
  if (!txt_desc_) return false;
  txt_desc_->set_text(in_text);
  return true;
}

bool talk::set_name(const std::string& in_text) {
  if (!txt_name_) return false;
  txt_name_->set_text(in_text);
  return true;
}

bool talk::set_pic(const engine::sprites::sprite_ptr& in_picture) {
  if (!img_pic_ || !in_picture) return false;
  img_pic_->set_sprite(in_picture);
  // Comes after set_sprite, because the native size is that of the sprite in place.
  img_pic_->set_native_size();
  return true;
}

}  // namespace ns_tutorial
