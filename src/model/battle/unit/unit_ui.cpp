/*
 * Sets up a menu figure over several frames and replays onto it whatever callers asked for before
 * its model existed. The first enable starts a routine that waits for the template references,
 * captures the figure's area, builds the model and then pushes the reserved values through the
 * same setters callers use. Those setters go to the model once there is one and otherwise only
 * store, so callers need not wait for event_init_complete. Scale and weapon skin stay refused
 * until set-up completes. Afterwards taps and the equipment event drive the animation and the
 * skin.
 */
#include "src/model/battle/unit/unit_ui.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/game_object.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_rig_ui_skin.h"

namespace ns_unit {

void unit_ui::on_enable() {
  if (did_init_) {
    // Disabled halfway through its set-up (which stops the routine): carry on.
    if (!is_init_complete_) start_routine(init_internal());
    // Leaving here on later enables keeps add_event() to a single call per component.
    return;
  }
  // Set before init(), whose routine makes its first check at once: with ready references the
  // whole set-up, event_init_complete included, has run before add_event() is reached.
  did_init_ = true;
  init();
  add_event();
}

void unit_ui::init() { start_routine(init_internal()); }

bool unit_ui::is_ready() const {
  const engine::rig_graphic* g = model_obj_.get();
  return rect_transform_ && g && g->skeleton() && g->state() && g->data();
}

engine::routine unit_ui::init_internal() {
  // The wait is bounded: after 100 frames the routine goes on even if not ready. init_rect() or
  // init_model() may then return false, yet set-up still counts as complete, just without an area
  // or a model.
  for (int wait = 0; wait < INIT_RETRY_MAX && !is_ready(); ++wait) co_await engine::next_frame{};
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, rect_transform_.get(), "rect_transform");
  u.check_null(TAG, model_obj_.get(), "model_obj");
  u.check_null(TAG, btn_.get(), "btn");
  init_rect();
  init_model();
  // Must precede the calls below, because refresh_scale() and refresh_skin() refuse while it is
  // false.
  is_init_complete_ = true;
  if (btn_) u.set_visible_obj(btn_.get(), is_btn_interactable_reserved_);
  set_speed(speed_reserved_);
  set_color(color_reserved_);
  // The initial -1 means no alpha was asked for, so the model keeps its own; a reserved 0 is a
  // real request and is applied.
  if (alpha_reserved_ >= 0.0f) set_alpha(alpha_reserved_);
  refresh_scale();
  refresh_skin();
  event_init_complete.raise();
}

bool unit_ui::init_rect() {
  const engine::ui::rect_transform* rt = rect_transform_.get();
  if (!rt) return false;
  const engine::vec2 pos = rt->anchored_position();
  const engine::vec3 scale = rt->transform().local_scale();
  // The size includes the local scale: a size delta of 200 x 300 at scale 0.5 gives an area of 100
  // x 150.
  rect_ = ns_rect::rect_xy(pos.x, pos.y, rt->size_delta().x * scale.x, rt->size_delta().y * scale.y);
  has_rect_ = true;
  return true;
}

bool unit_ui::init_model() {
  engine::rig_graphic* graphic = model_obj_.get();
  if (!graphic || !graphic->skeleton() || !graphic->state() || !graphic->data()) return false;
  auto made = std::make_shared<ns_model::model_rig_ui>();
  if (!made->init(graphic)) return false;
  made->event_complete.add(this, &unit_ui::onAniComplete);
  made->set_raycast_target(false);
  model_ = std::move(made);
  // Needs model_ assigned first; without it set_flip() would only store the value again.
  set_flip(is_flip_reserved_);
  return true;
}

engine::vec2 unit_ui::position() const {
  const auto* rt = game_obj().get_component<engine::ui::rect_transform>();
  return rt ? rt->anchored_position() : engine::vec2{};
}

void unit_ui::set_position(engine::vec2 in_pos) {
  if (auto* rt = game_obj().get_component<engine::ui::rect_transform>()) rt->set_anchored_position(in_pos);
}

bool unit_ui::btn_interactable() const { return btn_ && btn_->game_obj().active_self(); }

void unit_ui::set_btn_interactable(bool in_value) {
  is_btn_interactable_reserved_ = in_value;
  if (btn_) util_mgr::instance().set_visible_obj(btn_.get(), in_value);
}

float unit_ui::speed() const { return model_ ? model_->speed() : -1.0f; }

void unit_ui::set_speed(float in_value) {
  if (model_) {
    model_->set_speed(in_value);
  } else {
    speed_reserved_ = in_value;
  }
}

engine::color unit_ui::color() const { return model_ ? model_->color() : engine::color{1, 1, 1, 1}; }

void unit_ui::set_color(engine::color in_color) {
  if (model_) {
    model_->set_color(in_color);
  } else {
    color_reserved_ = in_color;
  }
}

float unit_ui::alpha() const { return model_ ? model_->alpha() : 0.0f; }

void unit_ui::set_alpha(float in_alpha) {
  if (model_) {
    model_->set_alpha(in_alpha);
  } else {
    alpha_reserved_ = in_alpha;
  }
}

bool unit_ui::set_flip(bool in_is_flip) {
  if (!model_) {
    is_flip_reserved_ = in_is_flip;
    return false;
  }
  if (in_is_flip) {
    if (engine::ui::rect_transform* rt = model_->rect_transform()) {
      // Only the sign of x changes, so the template's size survives: 0.8 becomes -0.8.
      engine::vec3 scale = rt->transform().local_scale();
      scale.x *= -1.0f;
      rt->transform().set_local_scale(scale);
    }
  }
  return true;
}

bool unit_ui::set_dir(unit_enum::dir in_dir) {
  if (!unit_local_data_) return false;
  // With a row that faces right by default, asking for left flips and asking for right leaves the
  // figure alone.
  return set_flip(in_dir != unit_local_data_->default_dir());
}

bool unit_ui::set_scale_info(float in_rect_height, float in_max_scale) {
  rect_height_reserved_ = in_rect_height;
  max_scale_reserved_ = in_max_scale;
  refresh_scale();
  return true;
}

bool unit_ui::refresh_scale() {
  // Written so that a NaN anywhere refuses.
  if (!is_init_complete_ || !(rect_height_reserved_ >= 1.0f) || !(max_scale_reserved_ >= 0.1f) || !has_rect_ ||
      !(rect_.height() >= 1.0f)) {
    return false;
  }
  // A target of 300 over a figure 200 high gives 1.5, cut to 1.2 under a bound of 1.2. The height
  // is the one captured at set-up, so repeated calls don't compound.
  const float s = std::clamp(rect_height_reserved_ / rect_.height(), 0.0f, max_scale_reserved_);
  // Infinite inputs pass the checks above: an infinite target with an infinite bound ends up here.
  if (!std::isfinite(s)) return false;
  transform().set_local_scale({s, s, s});
  return true;
}

bool unit_ui::refresh_skin() {
  if (unit_type_ != unit_enum::unit_type::HERO || berserker_index_ != ns_berserker::berserker_enum::index::NONE ||
      !is_init_complete_ || !model_obj_) {
    return false;
  }
  const hero::hero_kit* kit = hero::hero_mgr::instance().kit();
  if (!kit) return false;
  try {
    const std::string attachment = kit->weapon_attachment_of(weapon_index_);
    util_rig_ui_skin::instance().change(model_obj_.get(), SLOT_WEAPON, attachment);
  } catch (const std::exception& e) {
    log_mgr::instance().log_error(TAG, std::string("unit_ui refresh_skin_error : ") + e.what());
  }
  // True means the figure was eligible, even when the change threw and was only logged.
  return true;
}

void unit_ui::onClick() {
  if (game_info_mgr::instance().is_scrolling()) return;
  // A listener may destroy this figure during the event; the reference then turns empty and the
  // attack is skipped.
  engine::ref<unit_ui> self(this);
  event_click.raise();
  if (self) ani_attack();
}

void unit_ui::onEquipmentEquipRefresh(ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  (void)in_scene_index, (void)in_set_index;
  refresh_skin();
}

void unit_ui::onAniComplete(const std::string& in_ani_name) {
  // Completions of "idle" are ignored, so the loop isn't restarted by its own end.
  if (in_ani_name == ANI_NAME_ATTACK || in_ani_name == ANI_NAME_SKILL) ani_idle();
}

bool unit_ui::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_equipment_equip_refresh.add(this, &unit_ui::onEquipmentEquipRefresh);
  return true;
}

bool unit_ui::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_equipment_equip_refresh.remove(this, &unit_ui::onEquipmentEquipRefresh);
  return true;
}

void unit_ui::on_destroyed() {
  event_click.clear();
  event_init_complete.clear();
  if (model_) model_->dispose();
  model_.reset();
}

}  // namespace ns_unit
