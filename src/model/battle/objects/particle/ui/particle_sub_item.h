// ns_particle::particle_sub_item: a part of a particle template that follows the particle's
// scale: its object's scale or its system's start size (by scale_type, set in the template),
// always from the template's own values, so a reused particle never compounds its scale.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

namespace ns_particle {

class particle_sub_item : public engine::component {
 public:
  static constexpr const char* TAG = "particle_sub_item";
  static constexpr float SCALE_MIN = 0.1f;

  // How the part follows the scale.
  enum class scale_type : int { NONE = 0, SCALE = 1, START_SIZE = 2 };

  // Template wiring; without a system the part uses the one on its own object.
  void set_particle_system(engine::particle_system* in_system) { particle_system_ = in_system; }
  engine::particle_system* particle_system() const { return particle_system_.get(); }
  void set_scale_type(scale_type in_type) { scale_type_ = in_type; }
  scale_type get_scale_type() const { return scale_type_; }
  float origin_scale() const { return origin_scale_; }
  float origin_start_size_min() const { return origin_start_size_min_; }
  float origin_start_size_max() const { return origin_start_size_max_; }

  // False below SCALE_MIN or without a system.
  bool set_scale(float in_scale);
  bool set_scale_transform(float in_scale);
  // The start size range becomes the template's range times the scale (the maximum for both
  // ends when the scaled minimum is not above 0).
  bool set_scale_start_size(float in_scale);
  // The template's own values, read when the object is made.
  bool set_origin_scale();
  bool set_origin_minmax_curve();
  void init();

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::particle_system> particle_system_;
  scale_type scale_type_ = scale_type::NONE;
  float origin_scale_ = 1.0f;
  float origin_start_size_min_ = 0.0f;
  float origin_start_size_max_ = 0.0f;
  bool did_init_ = false;
};

}  // namespace ns_particle
