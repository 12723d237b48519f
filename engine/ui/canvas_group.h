// Groups a UI subtree: an alpha that multiplies every graphic below it, and switches that make
// the whole subtree ignore the pointer (blocks_raycasts) or its widgets non-interactable.
// A group that ignores parent groups stops the walk upwards.
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

class canvas_group : public component {
 public:
  static constexpr const char* TAG = "engine.ui.canvas_group";

  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool v) { interactable_ = v; }
  bool blocks_raycasts() const { return blocks_raycasts_; }
  void set_blocks_raycasts(bool v) { blocks_raycasts_ = v; }
  bool ignore_parent_groups() const { return ignore_parent_groups_; }
  void set_ignore_parent_groups(bool v) { ignore_parent_groups_ = v; }

  // Walks the enabled groups from the object upwards.
  static bool allows_raycasts(const game_object& obj);
  static bool allows_interaction(const game_object& obj);
  static float combined_alpha(const game_object& obj);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine::ui
