/*
 * Registers builders under prefab paths; a builder fills a root object with the figure component,
 * the rig model and an unseen button, then hands the parts to the figure. register_all forms the
 * paths from kinds and rigs and calls register_figure for each, 4 x 2 + 2 = 10 in total.
 */
#include "src/model/battle/unit/ui/unit_ui_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/model/battle/unit/unit_ui.h"
#include "src/services/game/lang_mgr.h"

void unit_ui_templates::register_figure(const std::string& in_path, const std::string& in_rig) {
  engine::templates::add(in_path, [in_rig](engine::game_object& root) {
    engine::ui::rect_transform::of(root).set_size_delta({FIGURE_SIZE, FIGURE_SIZE});
    auto* figure = root.add_component<ns_unit::unit_ui>();
    auto* model = engine::game_object::create("model", &root);
    auto& area = engine::ui::rect_transform::of(*model);
    area.set_size_delta({FIGURE_SIZE, FIGURE_SIZE});
    // Raised by half its height, 100 / 2 = 50, so that the area stands on the root's centre
    // instead of straddling it.
    area.set_anchored_position({0.0f, FIGURE_SIZE / 2.0f});
    auto* graphic = model->add_component<engine::rig_graphic>(in_rig);
    auto* btn_obj = engine::game_object::create("btn", &root);
    auto& btn_area = engine::ui::rect_transform::of(*btn_obj);
    btn_area.set_size_delta({FIGURE_SIZE, FIGURE_SIZE});
    btn_area.set_anchored_position({0.0f, FIGURE_SIZE / 2.0f});
    btn_obj->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* btn = btn_obj->add_component<engine::ui::button>();
    // The handler holds a weak handle, so a tap after the figure is gone does nothing.
    engine::ref<ns_unit::unit_ui> target(figure);
    btn->on_click().add([target] {
      if (target) target->onClick();
    });
    figure->set_widgets(&area, graphic, btn);
  });
}

void unit_ui_templates::register_all() {
  for (const char* kind : {"hero", "soldier", "monster", "game_obj"}) {
    for (const char* rig : {"sample_hero", "sample_monster"}) {
      // The inner call fills {0}, the outer {1}: "hero" and "sample_hero" give
      // "prefab/unit/hero/ui/sample_hero".
      const std::string path = lang_mgr::fill_placeholder(
          lang_mgr::fill_placeholder("prefab/unit/{0}/ui/{1}", 0, kind), 1, rig);
      register_figure(path, rig);
    }
  }
  // The sample armours' looks dress the sample hero's rig.
  for (const char* look : {"sample_hero_bear", "sample_hero_feather"}) {
    register_figure(lang_mgr::fill_placeholder("prefab/unit/hero/ui/{0}", 0, look), "sample_hero");
  }
}
