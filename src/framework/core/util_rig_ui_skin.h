// util_rig_ui_skin: swaps a slot's attachment on the skeleton of a UI rig graphic (how unit
// widgets follow their unit's skin). Plain manager, main thread only; no state.
#pragma once

#include <string_view>

namespace engine {
class material;
class rig_graphic;
class rig_skeleton;
class sprite;
}  // namespace engine

class util_rig_ui_skin {
 public:
  static constexpr const char* TAG = "util_rig_ui_skin";

  static util_rig_ui_skin& instance();

  // util_rig::set_attachment on the graphic's skeleton; false (silently) for an empty slot
  // name, false with an error line for a null graphic.
  bool change(engine::rig_graphic* in_graphic, std::string_view in_slot_name,
              std::string_view in_attachment_name) const;
  // Attachments made from loose sprites are not supported: always false.
  bool change(engine::rig_skeleton* in_skeleton, const engine::sprite* in_sprite,
              const engine::material* in_base_material) const;

 private:
  util_rig_ui_skin() = default;
};
