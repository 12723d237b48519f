/*
 * Makes effects in two stages joined by a request id. make stores the placement in pending_ and
 * starts the load with only the id attached; onLoadComplete finds the request by that id, builds
 * and places the object, plays it and hands it on. A request that is no longer listed when its
 * template arrives yields nothing, which is how cancel works.
 */
#include "src/model/battle/objects/effect/ui/effect_factory.h"

#include <algorithm>

#include "engine/resources/templates.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_transform.h"

namespace ns_effect {

bool effect_factory::make(effect_enum::type in_type, float in_center_x, float in_center_y, float in_width_half,
                          float in_height_half, ANCHOR_PRESET in_anchor, ANCHOR_PRESET in_show_pos,
                          engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop) {
  if (in_type == effect_enum::type::NONE) return false;
  const std::string filename = effect_mgr::instance().get_filename(in_type);
  if (filename.empty()) return false;
  request r;
  r.id = next_request_id_++;
  r.type = in_type;
  r.center_x = in_center_x;
  r.center_y = in_center_y;
  r.width_half = in_width_half;
  r.height_half = in_height_half;
  r.anchor = in_anchor;
  r.show_pos = in_show_pos;
  r.scale = in_scale;
  r.parent = in_parent;
  r.is_loop = in_is_loop;
  // Listed before the load starts, since a completion inside the call would otherwise find no
  // request and drop the effect.
  pending_.push_back(r);
  // The load may complete inside this call (a template loaded before).
  if (make_internal("prefab/effect/" + filename, util_mgr::instance().make_obj_list(r.id), false, false)) return true;
  // Erased by id rather than from the back, because handlers run inside the call may have changed
  // the list. If onLoadFailed has already taken the request out, this removes nothing.
  std::erase_if(pending_, [&](const request& p) { return p.id == r.id; });
  return false;
}

bool effect_factory::set_pos(effect_abstract* in_effect, ANCHOR_PRESET in_show_pos, float in_center_x,
                             float in_center_y, float in_width_half, float in_height_half, engine::vec2 in_scale,
                             engine::game_object* in_parent) {
  if (!in_effect) return false;
  const engine::vec2 p =
      util_transform::instance().calc_pos(in_show_pos, in_center_x, in_center_y, in_width_half, in_height_half);
  engine::transform& t = in_effect->transform();
  // Detached first so that position and scale are set in world terms. A reused effect may still
  // hang from an earlier parent, whose own scale would otherwise enter into the result.
  t.set_parent(nullptr, true);
  t.set_position({p.x, p.y, 0.0f});
  t.set_local_scale(calc_scale(in_scale));
  if (in_parent) t.set_parent(&in_parent->transform(), true);
  return true;
}

// A scale of (0, 2) becomes (1, 2, 1); negative components pass through unchanged.
engine::vec3 effect_factory::calc_scale(engine::vec2 in_scale) {
  return {in_scale.x == 0.0f ? 1.0f : in_scale.x, in_scale.y == 0.0f ? 1.0f : in_scale.y, 1.0f};
}

void effect_factory::onLoadComplete(const std::string& in_path, const template_ptr& in_item,
                                    const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  // Ids count up from 0, so the fallback of -1 matches no request.
  const int id = util_mgr::instance().unpack<int>(in_obj_list, 0, -1);
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const request& p) { return p.id == id; });
  if (it == pending_.end()) return;  // removed while it loaded
  // Copied and taken off the list before any further work: the erase invalidates the iterator, and
  // each early return below then leaves no stale request behind.
  const request r = *it;
  pending_.erase(it);
  if (!in_item || r.parent.missing()) return;
  engine::game_object* obj = engine::templates::instantiate(in_item, nullptr);
  if (!obj) return;
  auto* effect = obj->get_component<effect_abstract>();
  if (!effect) {
    // Without the component no list could take the object over, so it would stay in the scene.
    obj->destroy();
    return;
  }
  // The type doubles as the pool index, so it must be set before the effect can be pooled and
  // found again.
  effect->set_type(r.type);
  effect->reset_model_pos(r.anchor);
  set_pos(effect, r.show_pos, r.center_x, r.center_y, r.width_half, r.height_half, r.scale, r.parent.get());
  effect->show(r.is_loop);
  dispatch_complete(effect);
}

void effect_factory::onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) {
  factory_abstract::onLoadFailed(in_path, in_obj_list);
  const int id = util_mgr::instance().unpack<int>(in_obj_list, 0, -1);
  std::erase_if(pending_, [&](const request& p) { return p.id == id; });
}

// The load itself is not stopped. When it ends, onLoadComplete finds no request with its id and
// returns before making an object.
int effect_factory::cancel(effect_enum::type in_type) {
  return static_cast<int>(std::erase_if(pending_, [&](const request& p) {
    return in_type == effect_enum::type::NONE || p.type == in_type;
  }));
}

}  // namespace ns_effect
