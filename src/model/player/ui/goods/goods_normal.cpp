/*
 * Shows a 64-bit count, either at once or through a tween running from the last count shown to the
 * current one; prev_value_ carries that starting point between refreshes.
 */
#include "src/model/player/ui/goods/goods_normal.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_goods {

void goods_normal::init() {
  goods_abstract::init();
  is_first_ = true;
  prev_value_ = count();
}

std::int64_t goods_normal::count() const { return ns_user::user_info_mgr::instance().get_goods(goods_type_); }

bool goods_normal::set_value_direct() {
  prev_value_ = count();
  is_first_ = false;
  stop_tween();
  return util_mgr::instance().set_text(txt_.get(), util_mgr::instance().str_num(prev_value_), "");
}

bool goods_normal::stop_tween() {
  ns_tween::tween_value* tween = tween_.get();
  return tween && tween->stop_tween();
}

bool goods_normal::refresh() {
  ns_tween::tween_value* tween = tween_.get();
  if (!game_obj().active_in_hierarchy() || !tween) return set_value_direct();
  const std::int64_t now = count();
  // With prev_value_ at 100 and 130 now held, the tween gets 100, 130 and one second; a first
  // refresh passes a duration of zero.
  tween->start_tween(prev_value_, now, is_first_ ? 0.0f : TWEEN_TIME);
  prev_value_ = now;
  is_first_ = false;
  return true;
}

}  // namespace ns_goods
