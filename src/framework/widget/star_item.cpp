/*
 * Switches one star's visibility and sprite separately, so set_info alone doesn't reveal a hidden
 * star.
 */
#include "src/framework/widget/star_item.h"

#include "src/framework/core/util_mgr.h"

namespace ns_pic {

bool star_item::show() { return util_mgr::instance().set_visible_obj(this, true); }
bool star_item::hide() { return util_mgr::instance().set_visible_obj(this, false); }

bool star_item::set_info(const std::shared_ptr<const engine::sprite>& in_sprite) {
  // On false the image keeps its earlier sprite.
  if (!img_ || !in_sprite) return false;
  img_->set_sprite(in_sprite);
  return true;
}

}  // namespace ns_pic
