// A material: a shader and the values it draws with (colour, main texture and its offset and
// scale, named float values such as an intensity, named colours such as a tint). Shared between renderers through
// std::shared_ptr; a renderer's material() makes the renderer its own copy first, so that
// changing one object's look never changes another's.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/shader.h"

namespace engine {

class material {
 public:
  explicit material(std::string name = "material", std::shared_ptr<const engine::shader> s = nullptr)
      : name_(std::move(name)), shader_(std::move(s)) {}

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::shared_ptr<const engine::shader>& shader() const { return shader_; }
  void set_shader(std::shared_ptr<const engine::shader> s) { shader_ = std::move(s); }

  color get_color() const { return color_; }
  void set_color(color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void set_alpha(float a) { color_.a = a; }

  const std::string& main_texture() const { return main_texture_; }
  void set_main_texture(std::string name) { main_texture_ = std::move(name); }
  vec2 main_texture_offset() const { return main_texture_offset_; }
  void set_main_texture_offset(vec2 o) { main_texture_offset_ = o; }
  vec2 main_texture_scale() const { return main_texture_scale_; }
  void set_main_texture_scale(vec2 s) { main_texture_scale_ = s; }

  bool has_float(std::string_view key) const { return floats_.find(key) != floats_.end(); }
  // The named value, or `fallback` when the material has none.
  float get_float(std::string_view key, float fallback = 0.0f) const;
  void set_float(std::string_view key, float value) { floats_.insert_or_assign(std::string(key), value); }

  // Named colour values besides the main colour (a tint such as "_Black").
  bool has_color(std::string_view key) const { return colors_.find(key) != colors_.end(); }
  // The named colour, or `fallback` when the material has none.
  color get_color(std::string_view key, color fallback) const;
  void set_color(std::string_view key, color value) { colors_.insert_or_assign(std::string(key), value); }

 private:
  std::string name_;
  std::shared_ptr<const engine::shader> shader_;
  color color_ = color::white();
  std::string main_texture_;
  vec2 main_texture_offset_{};
  vec2 main_texture_scale_ = vec2::one();
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, color, std::less<>> colors_;
};

}  // namespace engine
