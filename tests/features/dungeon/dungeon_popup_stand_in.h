// A stand-in for a dungeon screen (each is built by its own code): put at a popup row's template
// path, it keeps the parameter list it was opened with, so a test reads the struct the rules
// opened the popup with.
#pragma once

#include <gtest/gtest.h>

#include "engine/resources/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"

namespace tw_dungeon {

class params_popup : public ns_popup::popup {
 public:
  obj_list opened_with;
  bool set_info(const obj_list& in_obj_list) override {
    opened_with = in_obj_list;
    return in_obj_list != nullptr;
  }

 protected:
  void init() override {}
};

// A params_popup template at the row's path.
inline void add_stand_in(ns_popup::popup_enum::index in_index) {
  const auto* row = ns_popup::popup_mgr::instance().registry()->get_item(in_index).get();
  ASSERT_NE(row, nullptr);
  engine::templates::add("prefab/popup/" + row->path() + "/" + row->filename(), [](engine::game_object& root) {
    engine::ui::rect_transform::of(root);
    root.add_component<engine::ui::canvas_group>();
    root.add_component<params_popup>();
  });
}

// The struct the shown popup at in_index was last opened with; null when it is not shown.
template <class Params>
const Params* shown_params(ns_popup::popup_enum::index in_index) {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  const auto* p = dynamic_cast<const params_popup*>(popups.get_item(in_index));
  if (!p || !popups.is_show(in_index)) return nullptr;
  return ns_popup::popup::params_of<Params>(p->opened_with);
}

}  // namespace tw_dungeon
