// util_rig: the helpers every skeletal-model user shares — the skeleton sprite shader on a
// model's renderer, animation lookup, bone positions in the world and slot attachments.
// Plain manager, main thread only; holds nothing but the shader seam below.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vec2.h"
#include "engine/render/shader.h"
#include "engine/rig/rig_skeleton.h"
#include "engine/rig/rig_state.h"

namespace engine {
class game_object;
}

class util_rig {
 public:
  static constexpr const char* TAG = "util_rig";

  static util_rig& instance();

  // The shader loader's skeleton sprite shader; null without a loader or shader, and then
  // set_default_shader refuses.
  std::shared_ptr<const engine::shader> skeleton_sprite_shader() const;

  // Puts the skeleton sprite shader on the object's own renderer material; false when the
  // object has no rig or renderer, there is no shader, or the material already uses it.
  bool set_default_shader(engine::game_object* in_game_obj) const;
  bool has_ani(const engine::rig_state* in_ani_state, std::string_view in_ani_name) const;

  // A bone's world position through a model's animation transform; (0, 0) for a null model or
  // bone, or a model without that transform. Model: anything with animation_transform() and
  // skeleton() (the world model wrapper).
  template <class Model>
  engine::vec2 get_bone_pos(const Model* in_model, const engine::rig_bone* in_bone) const {
    if (!in_model) return {};
    return get_bone_pos(in_model->animation_transform(), in_model->skeleton(), in_bone);
  }
  engine::vec2 get_bone_pos(const engine::transform* in_animation_transform, const engine::rig_skeleton* in_skeleton,
                            const engine::rig_bone* in_bone) const;
  // The world positions of the non-null bones, in list order; null for a null model, a null
  // or empty list, or a model without animation transform.
  template <class Model>
  std::shared_ptr<std::vector<engine::vec2>> get_bone_pos_list(
      const Model* in_model, const std::vector<const engine::rig_bone*>* in_bone_list) const {
    if (!in_model || !in_bone_list || in_bone_list->empty() || !in_model->animation_transform()) return nullptr;
    auto out = std::make_shared<std::vector<engine::vec2>>();
    for (const engine::rig_bone* bone : *in_bone_list) {
      if (bone) out->push_back(get_bone_pos(in_model->animation_transform(), in_model->skeleton(), bone));
    }
    return out;
  }

  // Shows an attachment in a slot (an empty attachment name empties it). False, with an error
  // line, for a null skeleton or an empty slot name; false too when the skeleton has no such
  // slot or the slot cannot show that attachment.
  bool set_attachment(engine::rig_skeleton* in_skeleton, std::string_view in_slot_name,
                      std::string_view in_attachment_name) const;

 private:
  util_rig() = default;
};
