/*
 * Turns layer indices into names for the subclass's set_layer and reads or writes the piece's x in
 * its parent's space.
 */
#include "src/model/battle/scene_ingame/scroll_obj_abstract.h"

#include "engine/core/transform.h"
#include "src/framework/core/layer_mgr.h"

namespace ns_scene_ingame {

bool scroll_obj_abstract::set_layer(layer_enum::index in_layer) {
  return set_layer(layer_mgr::instance().get_layer_name(in_layer));
}

bool scroll_obj_abstract::set_layer_change(layer_enum::index in_standard_layer) {
  const int index = layer_mgr::instance().get_sorting_layer_index(layer_name_default_);
  // An index of -1 means the authored layer name was not found; such a piece, or one below the
  // standard layer, stays where it is.
  if (index == -1 || index < static_cast<int>(in_standard_layer)) return false;
  return set_layer(layer_enum::index::OBJ_RESERVE);
}

float scroll_obj_abstract::x() const { return transform().local_position().x; }

void scroll_obj_abstract::set_x(float in_value) {
  // The whole position is read first so that y and z survive the write.
  engine::vec3 p = transform().local_position();
  p.x = in_value;
  transform().set_local_position(p);
}

}  // namespace ns_scene_ingame
