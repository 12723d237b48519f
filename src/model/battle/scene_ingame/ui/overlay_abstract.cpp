/*
 * Shows a coloured image while a tween moves its alpha, and switches the game object on and off
 * around that. An event from game_event_mgr or a direct call ends in set_info, which activates the
 * object, tints the image and starts the tween; the tween's end returns through onComplete. fade
 * reuses this path with its own subscription and a filter on the destination alpha in front of it.
 */
#include "src/model/battle/scene_ingame/ui/overlay_abstract.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

namespace {

// Equal within the float's own precision at that size.
bool approximately(float in_a, float in_b) {
  const float scale = std::max(std::fabs(in_a), std::fabs(in_b));
  // The tolerance follows the larger value, about 1e-6 near 1.0. For 0 against 0 the scale is 0,
  // and the tiny floor is what lets the strict comparison still succeed.
  return std::fabs(in_b - in_a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8.0f);
}

}  // namespace

// --- blink ---

void blink::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_.get(), "img");
  u.check_null(TAG, tween_.get(), "tween");
  add_event();
  stop_tween();
  hide();
}

bool blink::add_event() {
  // The base decides whether the state changes; on its false the event hub is left untouched.
  if (!ComponentCustomCallback::add_event()) return false;
  subscribe(true);
  return true;
}

bool blink::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  subscribe(false);
  return true;
}

void blink::subscribe(bool in_add) {
  // Tested for adding and for removing alike, so the flag has to keep its value between the two.
  if (!use_event_) return;
  auto& hub = game_event_mgr::instance();
  if (in_add) {
    hub.event_blink.add(this, &blink::onBlink);
  } else {
    hub.event_blink.remove(this, &blink::onBlink);
  }
}

void blink::dispose() {
  ComponentCustomCallback::dispose();
  stop_tween();
}

bool blink::set_info(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha,
                     bool in_is_hide_after_complete) {
  if (!tween_ || !img_) return false;
  // Stored before the tween starts, so onComplete reads the choice made by this request.
  is_hide_after_complete_ = in_is_hide_after_complete;
  show();
  img_->set_color(in_color);
  tween_->set_alpha(in_src_alpha);
  engine::ref<blink> self(this);
  tween_->start(in_duration, in_src_alpha, in_dest_alpha, [self] {
    if (self) self->onComplete();
  });
  return true;
}

void blink::onBlink(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha) {
  set_info(in_color, in_duration, in_src_alpha, in_dest_alpha, true);
}

void blink::onComplete() {
  if (is_hide_after_complete_) hide();
}

void blink::stop_tween() {
  if (tween_) tween_->stop();
}

void blink::show() { game_obj().set_active(true); }
void blink::hide() { game_obj().set_active(false); }

// --- fade ---

void fade::subscribe(bool in_add) {
  // Replaces the blink subscription: a fade does not hear event_blink and does not consult
  // use_event_.
  auto& hub = game_event_mgr::instance();
  if (in_add) {
    hub.event_fade.add(this, &fade::onFade);
  } else {
    hub.event_fade.remove(this, &fade::onFade);
  }
}

bool fade::set_info(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha,
                    bool in_is_hide_after_complete) {
  if (!tween_ || !img_) return false;
  // Only the destination is compared. After a fade to 1, another request for 1 is refused even
  // with a new colour or duration, while one to 0 passes.
  if (approximately(in_dest_alpha, alpha_dest_)) return false;
  alpha_dest_ = in_dest_alpha;
  return blink::set_info(in_color, in_duration, in_src_alpha, in_dest_alpha, in_is_hide_after_complete);
}

void fade::onFade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha,
                  bool in_is_hide_after_complete) {
  set_info(in_color, in_duration, in_src_alpha, in_dest_alpha, in_is_hide_after_complete);
}

}  // namespace ns_scene_ingame
