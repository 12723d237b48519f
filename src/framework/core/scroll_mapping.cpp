/*
 * Scrolls a texture by adding elapsed time times ScrollSpeed to a running offset each frame and
 * writing it to the material taken at start.
 */
#include "src/framework/core/scroll_mapping.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

bool scroll_mapping::init_material() {
  auto* r = get_component<engine::renderer>();
  if (!r) return false;
  r->material();  // gives the renderer its own copy, so other backgrounds stay still
  material_ = r->shared_material();
  return true;
}

bool scroll_mapping::update_offset() {
  if (!material_) return false;
  material_->set_main_texture_offset({Target_Offset, 0.0f});
  return true;
}

// The offset advances even while no material is held.
void scroll_mapping::update() {
  Target_Offset += app().delta_time() * ScrollSpeed;
  update_offset();
}
