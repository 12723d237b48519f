// ns_pic::unit_figure_slot: the one menu figure a picture owns, remembered with the index it was
// made for so that redrawing the same thing keeps the figure (and its animation).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec3.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_ui.h"
#include "src/framework/core/util_mgr.h"

namespace ns_pic {

class unit_figure_slot {
 public:
  static constexpr const char* TAG = "ns_pic.unit_figure_slot";
  static constexpr int NONE = -1;
  using unit_type = ns_unit::unit_enum::unit_type;
  using berserker_index = ns_berserker::berserker_enum::index;

  ns_unit::unit_ui* get() const { return figure_.get(); }
  int index() const { return figure_ ? index_ : NONE; }
  // The index of the last figure made, kept even after the figure itself was destroyed elsewhere.
  int made_for() const { return index_; }

  // Keeps a live figure made for in_index; otherwise replaces it with a new one of that unit at
  // that scale and dress. False when none can be made (nothing is kept).
  bool ensure(int in_index, unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
              engine::vec3 in_scale, int in_armor_index, berserker_index in_berserker_index) {
    if (get() && index_ == in_index) return true;
    dispose();
    ns_unit::unit_ui* made = ns_unit::unit_mgr::instance().make_unit_ui(
        in_unit_type, in_unit_index, in_parent, {0.0f, 0.0f}, in_scale, logic::enums::ANCHOR_PRESET::CENTER_TOP, false,
        NONE, in_armor_index, in_berserker_index, false);
    if (!made) return false;
    figure_ = made;
    index_ = in_index;
    return true;
  }

  // The hero (unit index 0) at an even scale, dressed in an armour or a berserker form.
  bool ensure_hero(int in_index, engine::game_object* in_parent, float in_scale, int in_armor_index,
                   berserker_index in_berserker_index) {
    return ensure(in_index, unit_type::HERO, 0, in_parent, {in_scale, in_scale, in_scale}, in_armor_index,
                  in_berserker_index);
  }

  // Destroys the figure at once.
  bool dispose() {
    ns_unit::unit_ui* figure = figure_.get();
    figure_.reset();
    index_ = NONE;
    return figure && util_mgr::instance().dispose(&figure->game_obj(), 0.0f);
  }

 private:
  engine::ref<ns_unit::unit_ui> figure_;
  int index_ = NONE;
};

}  // namespace ns_pic
