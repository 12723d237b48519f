/*
 * Makes particles in two steps joined by a request id. make lists the request in pending_ and
 * starts the template load with only the id as payload; the load callbacks look the request up by
 * that id. Taking an entry off the list is therefore all a cancel needs, since a template arriving
 * later finds no request. On success the object is instantiated, placed by set_info and handed on
 * through dispatch_complete.
 */
#include "src/model/battle/objects/particle/ui/particle_factory.h"

#include <algorithm>

#include "engine/resources/templates.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"

namespace ns_particle {

using type = particle_enum::type;

bool particle_factory::is_circle(type in_type) { return in_type >= type::BUFF_CIRCLE && in_type <= type::APPEAR_CIRCLE; }

bool particle_factory::is_center_burst(type in_type) {
  return in_type >= type::EXPLOSION_SOUL_ORANGE && in_type <= type::SUPER_EVIL_DEATH;
}

particle_factory::pos_type particle_factory::get_pos_type(type in_type) {
  return is_center_burst(in_type) ? pos_type::CENTER : pos_type::BTM;
}

float particle_factory::calc_scale(type in_type, const ns_unit::unit* in_unit) {
  if (in_type == type::NONE || !in_unit) return 0.0f;
  // Width 1.6 gives 0.8, raised to 1; width 2.4 gives 1.2. Returning here also keeps these bursts
  // out of the berserker doubling.
  if (is_center_burst(in_type)) return std::clamp(in_unit->width() * 0.5f, 1.0f, 1.5f);
  float scale = is_circle(in_type) ? std::clamp(in_unit->width(), 0.1f, 1.5f) : 1.0f;
  // Doubled after the clamp, so a circle can exceed 1.5: width 2 is cut to 1.5 and becomes 3 in
  // berserker form.
  if (in_unit->is_berserker_unit()) scale *= 2.0f;
  return scale;
}

bool particle_factory::set_info(particle_item* in_item, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                                bool in_use_parent) {
  if (!in_item) return false;
  engine::transform& t = in_item->transform();
  int unit_id = -1;
  float scale = in_scale;
  if (!in_unit) {
    t.set_parent(nullptr, true);
    t.set_position({in_x, in_y, POS_Z});
  } else {
    const auto box = in_unit->rect_using_collider();
    if (!box) return false;
    // An offset from the unit's own position, used as local y when parented and added to the
    // unit's y otherwise. With bottom -0.2 and half height 0.9, a centred burst sits at 0.7.
    const float height = get_pos_type(in_item->particle_type()) == pos_type::CENTER
                             ? box->bottom() + box->height_half()
                             : box->bottom();
    scale = calc_scale(in_item->particle_type(), in_unit);
    if (in_use_parent) {
      t.set_parent(&in_unit->transform(), false);
      t.set_local_position({0.0f, height, POS_Z_UNIT});
      unit_id = in_unit->id();
    } else {
      t.set_parent(nullptr, true);
      t.set_position({in_unit->x(), in_unit->y() + height, POS_Z});
    }
  }
  // The negated comparison refuses a NaN scale as well as 0 and below. The object has already been
  // moved by then, but its scale and unit id are untouched.
  if (!(scale > 0.0f)) return false;
  in_item->set_scale(scale);
  in_item->set_unit_id(unit_id);
  return true;
}

bool particle_factory::make(type in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                            bool in_use_parent) {
  if (in_type == type::NONE) return false;
  const std::string filename = particle_mgr::get_filename(in_type);
  if (filename.empty()) return false;
  request r;
  r.id = next_request_id_++;
  r.type = in_type;
  r.x = in_x;
  r.y = in_y;
  r.scale = in_scale;
  // Only a particle parented to its unit belongs to it (and blocks a second of its kind).
  r.unit_id = in_unit && in_use_parent ? in_unit->id() : -1;
  r.unit = in_unit;
  r.use_parent = in_use_parent;
  // Listed before the load starts, because a load that completes at once looks its id up in
  // pending_ and would otherwise be taken for cancelled.
  pending_.push_back(r);
  // The load may complete inside this call (a template loaded before).
  if (make_internal("prefab/particle/" + filename, util_mgr::instance().make_obj_list(r.id), false, false)) return true;
  // Erasing by id does no harm if onLoadFailed has already removed the request.
  std::erase_if(pending_, [&](const request& p) { return p.id == r.id; });
  return false;
}

void particle_factory::onLoadComplete(const std::string& in_path, const template_ptr& in_item,
                                      const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  const int id = util_mgr::instance().unpack<int>(in_obj_list, 0, -1);
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const request& p) { return p.id == id; });
  if (it == pending_.end()) return;  // cancelled while it loaded
  // Copied, because the erase below invalidates the iterator while the fields are still needed.
  const request r = *it;
  pending_.erase(it);
  ns_unit::unit* owner = r.unit.get();
  // The check asks missing() rather than testing owner for null, since a request at a plain
  // position has no unit either and must go on.
  if (!in_item || r.unit.missing()) return;  // its unit is gone
  engine::game_object* obj = engine::templates::instantiate(in_item, nullptr);
  if (!obj) return;
  auto* item = obj->get_component<particle_item>();
  if (!item) {
    obj->destroy();
    return;
  }
  item->set_particle_type(r.type);
  item->set_only_deactivate(true);
  // A particle that cannot be placed plays out unlisted and then stays inactive.
  if (set_info(item, r.x, r.y, r.scale, owner, r.use_parent)) dispatch_complete(item);
}

void particle_factory::onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) {
  factory_abstract::onLoadFailed(in_path, in_obj_list);
  const int id = util_mgr::instance().unpack<int>(in_obj_list, 0, -1);
  std::erase_if(pending_, [&](const request& p) { return p.id == id; });
}

bool particle_factory::is_pending(type in_type, int in_unit_id) const {
  // An id of -1 matches the requests that are not parented, including those placed at a unit's
  // position.
  return std::any_of(pending_.begin(), pending_.end(),
                     [&](const request& p) { return p.type == in_type && p.unit_id == in_unit_id; });
}

bool particle_factory::cancel(type in_type, int in_unit_id) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const request& p) { return p.type == in_type && p.unit_id == in_unit_id; });
  if (it == pending_.end()) return false;
  pending_.erase(it);
  return true;
}

void particle_factory::cancel_unit(int in_unit_id) {
  // A particle placed at this unit without being parented carries -1, so it is not dropped here.
  std::erase_if(pending_, [&](const request& p) { return p.unit_id == in_unit_id; });
}

}  // namespace ns_particle
