/*
 * Lights a row by hiding every star, then showing stars from the front.
 */
#include "src/framework/widget/star_list.h"

namespace ns_pic {

bool star_list::reset() {
  if (list_.empty()) return false;
  for (const auto& s : list_) {
    if (s) s->hide();
  }
  return true;
}

bool star_list::set_info(int in_count) {
  // Without this, going from 3 to 1 would leave three stars lit.
  if (!reset()) return false;
  if (in_count < 1) return true;
  if (!sprite_normal_) return false;
  // A count of 5 on a row of 3 lights 3.
  for (int i = 0; i < in_count && i < static_cast<int>(list_.size()); ++i) {
    star_item* s = list_[static_cast<std::size_t>(i)].get();
    if (!s) break;
    s->set_info(sprite_normal_);
    s->show();
  }
  return true;
}

star_item* star_list::get_item(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(list_.size())) return nullptr;
  return list_[static_cast<std::size_t>(in_index)].get();
}

}  // namespace ns_pic
