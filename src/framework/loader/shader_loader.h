// ns_loader::shader_loader: holds the sprite shader that skeletal-animation models must draw
// with, so model code can check and restore it. Persistent scene component (first keeps itself,
// a later duplicate destroys its object); the shader is set by the object's builder.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"

namespace ns_loader {

class shader_loader : public engine::component {
 public:
  static constexpr const char* TAG = "ns_loader.shader_loder";

  static shader_loader* instance() { return instance_.get(); }

  // May be null when the builder set none.
  std::shared_ptr<const engine::shader> get_shader_skeleton_sprite() const { return shader_skeleton_sprite_; }
  void set_shader_skeleton_sprite(std::shared_ptr<const engine::shader> in_shader) {
    shader_skeleton_sprite_ = std::move(in_shader);
  }

 protected:
  void awake() override;
  void start() override;

 private:
  std::shared_ptr<const engine::shader> shader_skeleton_sprite_;
  static inline engine::ref<shader_loader> instance_;
};

}  // namespace ns_loader
