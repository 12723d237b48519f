/*
 * Carries a shot from request to hit. make_bullet() puts it on a timer, the timer's callback
 * raises event_make through dispatch_make(), and attack() hurts the target and shakes the camera.
 * One shared bullet_obj_data passes through these steps, so a hit rect stored early is the one
 * used at the hit.
 */
#include "src/model/battle/objects/bullet/bullet_mgr.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/bullet/local_bullet_unit_data.h"
#include "src/model/battle/objects/bullet/local_data.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"

namespace ns_bullet {

bullet_mgr& bullet_mgr::instance() {
  static bullet_mgr mgr;
  return mgr;
}

std::shared_ptr<bullet_data> bullet_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

std::shared_ptr<bullet_unit_data> bullet_mgr::get_bullet_unit_data(int in_index) const {
  return local_bullet_unit_data::instance().get_data_using_index(in_index);
}

// Rebuilds the target's stored rect in centre form; empty when the target data holds none.
std::optional<ns_rect::rect_center> bullet_mgr::make_hit_rect(const bullet_obj_data& in_data) {
  const std::optional<ns_rect::rect>& snapshot = in_data.target_data().hit_rect();
  if (!snapshot) return std::nullopt;
  return ns_rect::rect_center(snapshot->center_x(), snapshot->center_y(), snapshot->width(), snapshot->height());
}

bool bullet_mgr::make_bullet(const std::shared_ptr<bullet_obj_data>& in_data, int in_delay_frame) {
  if (!in_data || !in_data->attack()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  const obj_list list = util_mgr::instance().make_obj_list(in_data);
  // A shot without a projectile gets its hit rect from the target's snapshot now, before the
  // delay. The packed list shares the same object, so the timer's callback sees it too.
  if (in_data->bullet_index() == bullet_enum::index::NONE) in_data->set_hit_rect(make_hit_rect(*in_data));
  return t->start(
      ns_timer::timer_enum::type::BULLET, in_delay_frame,
      [](const obj_list& in_list) { bullet_mgr::instance().make_bullet(in_list); }, list, false);
}

void bullet_mgr::make_bullet(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return;
  // The shot is element 0, the only thing the timed overload packs; a list without a usable one
  // makes nothing.
  auto data = util_mgr::instance().unpack<std::shared_ptr<bullet_obj_data>>(in_obj_list, 0, nullptr);
  if (data) dispatch_make(data);
}

bool bullet_mgr::dispatch_make(const std::shared_ptr<bullet_obj_data>& in_data) const {
  if (!in_data) return false;
  return event_make.raise(in_data);
}

bool bullet_mgr::attack(const std::shared_ptr<bullet_obj_data>& in_data) {
  if (!in_data || !in_data->target_data().is_valid()) return false;
  ns_unit::unit* target = in_data->target_data().get_unit();
  // The target may have died or gone since the shot was made; then there is neither damage nor
  // shake.
  if (!target || target->is_dead()) return false;
  // A rect set earlier is kept. Otherwise the target's rect at this moment counts, and it must be
  // in place before hurt() receives the data.
  if (!in_data->hit_rect()) in_data->set_hit_rect(target->rect_hit());
  ns_unit::util_hurt::instance().hurt(target, in_data.get());
  ns_camera::camera_mgr::instance().shake(SHAKE_AMOUNT, in_data->shake_time());
  return true;
}

float bullet_mgr::calc_scale(bullet_enum::index in_index, bool in_is_boss, float in_pos_y) const {
  (void)in_is_boss, (void)in_pos_y;
  // Only the index decides the scale: MOLOCH has its own, and the boss flag and height change
  // nothing.
  return in_index == bullet_enum::index::MOLOCH ? SCALE_MOLOCH : 1.0f;
}

}  // namespace ns_bullet
