// lib_material::material_mgr: the gray and intensity UI materials, put on UI images and taken
// off again (greyed-out and highlighted pictures). Persistent scene component (first keeps
// itself, a later duplicate destroys its object); the materials are set by its builder.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace lib_material {

class material_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "lib_material.material_mgr";

  static material_mgr* instance() { return instance_.get(); }

  // False when the image or the material is missing.
  bool set_gray(engine::ui::image* in_img);
  bool set_intensity(engine::ui::image* in_img);
  // Back to the toolkit's default material; false without an image.
  bool set_default(engine::ui::image* in_img);

  void set_materials(std::shared_ptr<engine::material> in_gray, std::shared_ptr<engine::material> in_intensity) {
    material_gray_ = std::move(in_gray);
    material_intensity_ = std::move(in_intensity);
  }
  const std::shared_ptr<engine::material>& material_gray() const { return material_gray_; }
  const std::shared_ptr<engine::material>& material_intensity() const { return material_intensity_; }

 protected:
  void awake() override;
  void start() override;

 private:
  std::shared_ptr<engine::material> material_gray_;
  std::shared_ptr<engine::material> material_intensity_;
  static inline engine::ref<material_mgr> instance_;
};

}  // namespace lib_material
