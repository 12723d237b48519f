/*
 * Carries a projectile record from an attack to its hit. make_bullet checks the record and parks
 * it in the argument list of a BULLET timer; when the delay has run, the timer passes that list to
 * onBulletLaunch, which unpacks the record and gives it to util_hurt with its target.
 */
#include "src/battle/objects/bullet/bullet_mgr.h"

#include "src/battle/objects/bullet/local_bullet_unit_data.h"
#include "src/battle/rules/hurt/util_hurt.h"
#include "src/battle/unit/unit.h"
#include "src/core/game/timer.h"
#include "src/core/util_mgr.h"

namespace ns_bullet {

bullet_mgr& bullet_mgr::instance() {
  static bullet_mgr mgr;
  return mgr;
}

std::shared_ptr<bullet_unit_data> bullet_mgr::get_bullet_unit_data(int in_index) const {
  return local_bullet_unit_data::instance().get_data_using_index(in_index);
}

bool bullet_mgr::make_bullet(const std::shared_ptr<bullet_obj_data>& in_data, int in_delay_frame) {
  if (!in_data || !in_data->attack()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // A box set here is kept by onBulletLaunch, so an instant hit uses the snapshot's position and
  // not the place the target has moved to during the delay.
  if (in_data->bullet_index() == bullet_enum::index::NONE) {
    const std::optional<ns_rect::rect>& snapshot = in_data->target_data().hit_rect();
    if (snapshot) {
      in_data->set_hit_rect(
          ns_rect::rect_center(snapshot->center_x(), snapshot->center_y(), snapshot->width(), snapshot->height()));
    }
  }
  // onBulletLaunch reads position 0 as exactly this shared pointer type, so the two must change
  // together.
  auto list = std::make_shared<std::vector<std::any>>();
  list->push_back(in_data);
  return t->start(
      ns_timer::timer_enum::type::BULLET, in_delay_frame,
      [](const obj_list& in_list) { bullet_mgr::instance().onBulletLaunch(in_list); }, list, false);
}

bool bullet_mgr::onBulletLaunch(const obj_list& in_obj_list) {
  auto data = util_mgr::instance().convert_to_type<std::shared_ptr<bullet_obj_data>>(in_obj_list, 0, nullptr);
  if (!data) return false;
  // The target is looked up only now because it can vanish during the delay.
  ns_unit::unit* target = data->target_data().get_unit();
  if (!target) return false;
  if (!data->hit_rect()) data->set_hit_rect(target->rect_hit());
  return ns_unit::util_hurt::instance().hurt(target, data.get());
}

}  // namespace ns_bullet
