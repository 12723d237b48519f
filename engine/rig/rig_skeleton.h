// One model's skeleton: its data plus what an instance changes — the horizontal and vertical
// scale (a scale x of -1 flips the model), the tint colour, and the attachment each slot
// shows (by skin or one by one). Owned by its rig component; bones never animate in the
// stand-in, so their positions are the data's rest positions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/rig/rig_data.h"

namespace engine {

struct rig_bone {
  const rig_bone_data* data = nullptr;
  vec2 position{};  // in the skeleton's own space, before its scale
};

class rig_skeleton {
 public:
  explicit rig_skeleton(std::shared_ptr<const rig_data> data);

  const std::shared_ptr<const rig_data>& data() const { return data_; }

  float scale_x() const { return scale_x_; }
  void set_scale_x(float s) { scale_x_ = s; }
  float scale_y() const { return scale_y_; }
  void set_scale_y(float s) { scale_y_ = s; }
  color get_color() const { return color_; }
  void set_color(color c) { color_ = c; }

  // Null for an empty or unknown name.
  const rig_bone* find_bone(std::string_view name) const;
  // A bone's position in the skeleton's space with the skeleton's scale (and flip) applied.
  vec2 bone_position(const rig_bone& bone) const;

  // Shows `attachment` in a slot; an empty name empties the slot. False for an unknown slot
  // or an attachment the slot cannot show.
  bool set_attachment(std::string_view slot, std::string_view attachment);
  // The attachment a slot shows ("" when empty or unknown).
  std::string attachment(std::string_view slot) const;
  // Applies a skin: each slot the skin names shows the skin's attachment; the other slots go
  // back to their set-up attachment. False (nothing changed) for an unknown skin.
  bool set_skin(std::string_view name);
  const std::string& skin() const { return skin_; }

 private:
  std::shared_ptr<const rig_data> data_;
  std::vector<rig_bone> bones_;
  std::vector<std::string> attachments_;  // per slot
  std::string skin_ = "default";
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  color color_ = color::white();
};

}  // namespace engine
