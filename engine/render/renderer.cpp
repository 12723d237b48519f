/*
 * Handles layer lookup and the copy-on-first-use of the material. The layer is stored by name and
 * its index looked up on each call, so it follows later changes to the list.
 */
#include "engine/render/renderer.h"

#include "engine/render/sorting_layers.h"

namespace engine {

bool renderer::set_sorting_layer_name(const std::string& name) {
  if (sorting_layers::index_of(name) < 0) return false;
  sorting_layer_name_ = name;
  return true;
}

int renderer::sorting_layer_index() const { return sorting_layers::index_of(sorting_layer_name_); }

// Clearing the flag makes the next material() call copy m instead of handing it out.
void renderer::set_shared_material(std::shared_ptr<engine::material> m) {
  shared_material_ = std::move(m);
  instanced_ = false;
}

engine::material& renderer::material() {
  if (!instanced_) {
    // The copy replaces the shared pointer, so from here shared_material() returns it too.
    shared_material_ = shared_material_ ? std::make_shared<engine::material>(*shared_material_)
                                        : std::make_shared<engine::material>();
    instanced_ = true;
  }
  return *shared_material_;
}

float renderer::alpha() const { return shared_material_ ? shared_material_->alpha() : 1.0f; }

// Goes through material(), so setting alpha also makes the copy.
void renderer::set_alpha(float a) { material().set_alpha(a); }

}  // namespace engine
