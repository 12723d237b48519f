/*
 * Turns a current value and a maximum into a label and a clamped fill, with the label and the
 * image each optional.
 */
#include "src/model/battle/scene_ingame/ui/hero_gauge.h"

#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

bool hero_gauge::set_info(std::int64_t in_value_current, std::int64_t in_value_max) {
  // Keeps zero and negative maximums away from the division; label and fill stay unchanged.
  if (in_value_max < 1) return false;
  set_text(in_value_current, in_value_max);
  if (img_gauge_) set_gauge(in_value_current, in_value_max);
  return true;
}

bool hero_gauge::set_text(std::int64_t in_value_current, std::int64_t in_value_max) {
  const util_mgr& u = util_mgr::instance();
  return set_text(u.str_num(in_value_current) + "/" + u.str_num(in_value_max));
}

bool hero_gauge::set_text(const std::string& in_str) {
  if (!txt_) return false;
  txt_->set_text(in_str);
  return true;
}

bool hero_gauge::set_gauge(std::int64_t in_value_current, std::int64_t in_value_max) {
  if (in_value_max < 1 || !img_gauge_) return false;
  // The casts come before the division: 30 of 100 gives 0.3, where integers would give 0.
  return set_gauge(static_cast<float>(in_value_current) / static_cast<float>(in_value_max));
}

bool hero_gauge::set_gauge(float in_ratio) {
  if (!img_gauge_) return false;
  img_gauge_->set_fill_amount(util_mgr::instance().find_value(in_ratio, 0.0f, 1.0f));
  return true;
}

}  // namespace ns_scene_ingame
