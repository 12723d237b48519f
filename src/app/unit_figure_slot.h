// ns_pic::unit_figure_slot: the one menu figure a picture owns, remembered with the index it was
// made for so that redrawing the same thing keeps the figure (and its animation).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec3.h"
#include "src/app/pic_services.h"
#include "src/core/util_mgr.h"

namespace ns_pic {

class unit_figure_slot {
 public:
  static constexpr const char* TAG = "ns_pic.unit_figure_slot";
  static constexpr int NONE = -1;
  static constexpr int UNIT_TYPE_HERO = 0;

  unit_figure* get() const { return obj_ ? figure_ : nullptr; }
  int index() const { return obj_ ? index_ : NONE; }

  // Keeps a live figure made for in_index; otherwise replaces it with a new one of the hero
  // (unit index 0) at that scale and dress. False when none can be made (nothing is kept).
  bool ensure_hero(int in_index, engine::game_object* in_parent, float in_scale, int in_armor_index,
                   int in_berserker_index) {
    if (get() && index_ == in_index) return true;
    dispose();
    unit_figure* made = pic_services::make_unit_ui(
        UNIT_TYPE_HERO, 0, in_parent, {0.0f, 0.0f}, {in_scale, in_scale, in_scale},
        logic::enums::ANCHOR_PRESET::CENTER_TOP, false, -1, in_armor_index, in_berserker_index, false);
    if (!made) return false;
    figure_ = made;
    obj_ = made->figure_obj();
    index_ = in_index;
    return true;
  }

  // Destroys the figure at once.
  bool dispose() {
    engine::game_object* obj = obj_.get();
    figure_ = nullptr;
    obj_.reset();
    index_ = NONE;
    return obj && util_mgr::instance().dispose(obj, 0.0f);
  }

 private:
  unit_figure* figure_ = nullptr;
  engine::ref<engine::game_object> obj_;
  int index_ = NONE;
};

}  // namespace ns_pic
