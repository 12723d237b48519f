#include "src/services/app/ui/widget/count_limit.h"

#include <algorithm>

#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/util_mgr.h"

bool count_limit::set_info(int in_count, int in_inventory_count, int in_max_count) {
  const util_mgr& u = util_mgr::instance();
  max_count_ = std::max(in_max_count, 0);
  current_count_ = std::max(in_count, 0);
  inventory_count_ = std::clamp(in_inventory_count, 0, max_count_);
  u.set_visible_obj(btn_plus_.get(), inventory_count_ < max_count_);
  std::string count = u.str_num(current_count_);
  if (current_count_ >= inventory_count_) count = u.str_color(count, "#FF0000");
  u.set_text(txt_.get(), count + "/" + u.str_num(inventory_count_), "");
  return true;
}

void count_limit::onClick() {
  if (inventory_count_ >= max_count_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  dispatch_click();
}
