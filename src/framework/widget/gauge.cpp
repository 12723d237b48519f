/*
 * Reduces every current and maximum pair to a ratio, which the one-argument set_info writes as the
 * image's fill.
 */
#include "src/framework/widget/gauge.h"

#include <algorithm>

#include "src/framework/core/util_mgr.h"

namespace {
// Divides in double because a float holds whole numbers exactly only up to 16777216. 50 of 200
// gives 0.25, 300 of 200 gives 1.
float ratio_of(double in_current, double in_max) {
  if (in_max <= 0.0) return 0.0f;
  return static_cast<float>(std::clamp(in_current / in_max, 0.0, 1.0));
}
}  // namespace

bool gauge::set_info(float in_ratio) {
  if (!img_gauge_) return false;
  // Clamped again for callers that pass a ratio directly.
  img_gauge_->set_fill_amount(std::clamp(in_ratio, 0.0f, 1.0f));
  return true;
}

bool gauge::set_info(float in_current, float in_max) {
  // The maximum is tested before the division, so 0 never divides.
  return set_info(in_max <= 0.0f ? 0.0f : std::clamp(in_current / in_max, 0.0f, 1.0f));
}
bool gauge::set_info(int in_current, int in_max) {
  return set_info(static_cast<float>(in_current), static_cast<float>(in_max));
}
bool gauge::set_info(std::int64_t in_current, std::int64_t in_max) {
  return set_info(ratio_of(static_cast<double>(in_current), static_cast<double>(in_max)));
}
bool gauge::set_info(std::uint64_t in_current, std::uint64_t in_max) {
  return set_info(ratio_of(static_cast<double>(in_current), static_cast<double>(in_max)));
}

bool gauge::set_sprite(const std::shared_ptr<const engine::sprite>& in_sprite) {
  // A null sprite is refused and the current picture stays.
  if (!in_sprite || !img_gauge_) return false;
  img_gauge_->set_sprite(in_sprite);
  return true;
}

bool gauge::set_text(std::string_view in_str) { return util_mgr::instance().set_text(txt_.get(), in_str, ""); }
bool gauge::show() { return util_mgr::instance().set_visible_obj(this, true); }
bool gauge::hide() { return util_mgr::instance().set_visible_obj(this, false); }
