/*
 * Holds what the kinds of projectile share: the record, the hit and start flags, and the placing
 * and aiming. The record has to be stored first, since the row lookup, the start point and the
 * destination all depend on it. did_hurt_ lets one hit through per use, and reset clears it for
 * the next.
 */
#include "src/model/battle/objects/bullet/ui/bullet_abstract.h"

#include <algorithm>

#include "engine/tween/tweener.h"
#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"

namespace ns_bullet {

// A null record is refused before anything is stored, so the former record and index stay.
bool bullet_abstract::set_bullet_obj_data(const record_ptr& in_data) {
  if (!in_data) return false;
  bullet_obj_data_ = in_data;
  bullet_index_ = in_data->bullet_index();
  return true;
}

// bullet_index_ is kept, so is_same_index still answers for this bullet while it holds no record.
bool bullet_abstract::reset() {
  bullet_obj_data_.reset();
  did_hurt_ = false;
  did_start_ = false;
  stop_tween();
  stop_all_routines();
  return true;
}

void bullet_abstract::dispose() {
  ComponentCustomCallback::dispose();
  stop_tween();
  did_start_ = false;
  bullet_obj_data_.reset();
}

// The flag goes up before the attack, so a nested call cannot hit twice; an attack the manager
// refuses uses up the hit too.
bool bullet_abstract::do_hurt() {
  if (did_hurt_) return false;
  did_hurt_ = true;
  return bullet_mgr::instance().attack(bullet_obj_data_);
}

bool bullet_abstract::show() {
  game_obj().set_active(true);
  return true;
}

bool bullet_abstract::hide() {
  game_obj().set_active(false);
  return true;
}

bool bullet_abstract::stop_tween() {
  engine::tweener::instance().stop(game_obj());
  return true;
}

bool bullet_abstract::is_from_boss() const {
  const ns_unit::unit* from = bullet_obj_data_ ? bullet_obj_data_->src_unit() : nullptr;
  return from && from->is_boss();
}

std::shared_ptr<bullet_data> bullet_abstract::find_row() const {
  if (!bullet_obj_data_) return nullptr;
  return bullet_mgr::instance().get_data(bullet_index_);
}

// Each axis is decided alone: a start of (0, 2) gives the attacker's x and y 2.
bool bullet_abstract::place_at_start() {
  const ns_unit::unit* from = bullet_obj_data_ ? bullet_obj_data_->src_unit() : nullptr;
  if (!from) return false;
  engine::vec3 p = transform().position();
  p.x = bullet_obj_data_->start_x() == 0.0f ? from->x() : bullet_obj_data_->start_x();
  p.y = bullet_obj_data_->start_y() == 0.0f ? from->y() : bullet_obj_data_->start_y();
  transform().set_position(p);
  return true;
}

bool bullet_abstract::find_dest(float in_jitter, engine::vec3& out_dest) {
  if (!bullet_obj_data_ || !bullet_obj_data_->target_data().get_unit()) return false;
  const ns_unit::unit_target_data& target = bullet_obj_data_->target_data();
  const util_mgr& u = util_mgr::instance();
  const engine::vec2 c = target.center();
  const float x = c.x + u.random_value(-in_jitter, in_jitter);
  const float y = c.y + u.random_value(-in_jitter, in_jitter);
  // std::clamp needs the lower bound first, hence min and max of the edges. Centre x 3 with offset
  // 0.4 gives 3.4, which edges 2.8 and 3.2 cut to 3.2.
  out_dest = {std::clamp(x, std::min(target.left(), target.right()), std::max(target.left(), target.right())),
              std::clamp(y, std::min(target.bottom(), target.top()), std::max(target.bottom(), target.top())), 0.0f};
  bullet_obj_data_->set_hit_rect(bullet_mgr::make_hit_rect(*bullet_obj_data_));
  return true;
}

}  // namespace ns_bullet
