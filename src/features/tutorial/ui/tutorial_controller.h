// ns_tutorial::tutorial_controller: placed in a scene, it makes the tutorial screen from its
// template under the scene's tutorial canvas (the object tagged "tutorial") when the runner asks
// for it, and destroys it when the tutorial ends. It holds at most one screen. When the screen
// cannot be made (no template, no canvas, a failed copy) it ends the tutorial, so the battle
// scenes never stay paused waiting for it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "src/features/tutorial/tutorial_enum.h"
#include "src/features/tutorial/ui/tutorial_ui.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_tutorial {

class tutorial_controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_controller";
  static constexpr const char* CANVAS_TAG = "tutorial";

  // The path of the screen's object template ("prefab/tutorial/tutorial_ui").
  void set_tuto_ui_template(std::string in_path) { tuto_ui_template_ = std::move(in_path); }

  bool add_event() override;
  bool remove_event() override;

  void onTutorialUiInit(tutorial_enum::index in_index, bool in_is_force);
  void onTutorialEnd(tutorial_enum::index in_index, bool in_is_skip);
  bool init_tutorial_ui_complete(tutorial_enum::index in_index, bool in_is_force);
  bool dispose_tutorial_ui();

  tutorial_ui* screen() const { return tutorial_ui_.get(); }

 protected:
  void awake() override;
  void start() override;

 private:
  void give_up(std::string_view in_reason);

  std::string tuto_ui_template_;
  engine::ref<tutorial_ui> tutorial_ui_;
};

}  // namespace ns_tutorial
