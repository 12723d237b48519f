/*
 * Switches the owning object's visibility through util_mgr and fetches the renderer lazily for
 * whoever recolours it.
 */
#include "src/model/battle/objects/deco/ui/deco_obj.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

namespace ns_deco {

bool deco_obj::show() { return util_mgr::instance().set_visible_obj(&game_obj(), true); }

bool deco_obj::hide_internal() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

engine::material* deco_obj::material() {
  // An empty result is not kept as final: the next call looks again.
  if (!renderer_) renderer_ = game_obj().get_component<engine::renderer>();
  return renderer_ ? &renderer_->material() : nullptr;
}

}  // namespace ns_deco
