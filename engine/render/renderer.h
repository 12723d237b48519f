// Base of the components that draw in the world (sprites, meshes): sorting layer and order
// within it, and the material. material() gives this renderer its own copy of the shared
// material the first time it is asked (so a tween or a scroll changes this object only);
// shared_material() reads without copying. alpha() is what alpha tweens drive. A backdrop is
// scenery: a window draws its stand-in muted towards the sky, without outline or label, so what
// stands in front of it reads first.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class renderer : public component {
 public:
  const std::string& sorting_layer_name() const { return sorting_layer_name_; }
  // False (nothing changed) for a name the sorting layers do not know.
  bool set_sorting_layer_name(const std::string& name);
  // The layer's index in the sorting layers; -1 when the layer was removed since.
  int sorting_layer_index() const;
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

  const std::shared_ptr<engine::material>& shared_material() const { return shared_material_; }
  void set_shared_material(std::shared_ptr<engine::material> m);
  // This renderer's own material (a copy of the shared one made on first use; a fresh default
  // material when none is set). Never null.
  engine::material& material();
  bool has_instance_material() const { return instanced_; }

  virtual float alpha() const;
  virtual void set_alpha(float a);

  bool is_backdrop() const { return backdrop_; }
  void set_backdrop(bool value) { backdrop_ = value; }

  // Enabled and its object active: what a backend draws.
  bool is_visible() const { return is_active_and_enabled(); }

 protected:
  renderer() = default;

 private:
  std::string sorting_layer_name_ = "Default";
  int sorting_order_ = 0;
  std::shared_ptr<engine::material> shared_material_;
  bool instanced_ = false;
  bool backdrop_ = false;
};

}  // namespace engine
