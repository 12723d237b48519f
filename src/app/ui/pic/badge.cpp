/*
 * Shows a badge's picture by index; without an image or picture it returns false, changing
 * nothing.
 */
#include "src/app/ui/pic/badge.h"

#include "src/app/ui/pic/pic_services.h"

namespace ns_pic {

bool badge::set_info(int in_badge_index) {
  if (!img_) return false;
  auto sprite = pic_services::badge_pic(in_badge_index);
  if (!sprite) return false;
  img_->set_sprite(std::move(sprite));
  return true;
}

}  // namespace ns_pic
