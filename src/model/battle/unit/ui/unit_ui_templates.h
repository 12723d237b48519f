// unit_ui_templates: the menu figure templates "prefab/unit/{kind}/ui/{file}" of the sample rigs
// the game ships (res/rig), for every unit kind: a root carrying the figure component, a "model"
// area of 100 x 100 standing on the root's centre with the rig graphic, and a transparent "btn"
// over it whose tap is the figure's. The composition root registers them.
#pragma once

#include <string>

class unit_ui_templates {
 public:
  static constexpr const char* TAG = "unit_ui_templates";
  static constexpr float FIGURE_SIZE = 100.0f;

  // The figure template of one rig at that path.
  static void register_figure(const std::string& in_path, const std::string& in_rig);
  static void register_all();
};
