/*
 * Swaps in a badge's sprite, looked up from badge_mgr, and answers true only when it was really
 * set.
 */
#include "src/services/app/ui/pic/badge.h"

#include "src/features/badge/badge_mgr.h"

namespace ns_pic {

bool badge::set_info(ns_badge::badge_enum::index in_badge_index) {
  if (!img_) return false;
  auto sprite = ns_badge::badge_mgr::instance().get_pic(in_badge_index);
  if (!sprite) return false;
  img_->set_sprite(std::move(sprite));
  return true;
}

}  // namespace ns_pic
