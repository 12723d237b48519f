// Draws a mesh (a background strip, a rig's geometry) with its material; colour, alpha and the
// main texture offset live on the material, so a scrolling background is a change of
// material().main_texture_offset on this renderer's own copy.
#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace engine {

class mesh_renderer : public renderer {
 public:
  static constexpr const char* TAG = "engine.mesh_renderer";

  const std::string& mesh() const { return mesh_; }
  void set_mesh(std::string name) { mesh_ = std::move(name); }

 private:
  std::string mesh_ = "quad";
};

}  // namespace engine
