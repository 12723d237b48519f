// ns_dungeon::overview::lv_input: the level chooser of the dwarf, flame and gate overviews: the
// dungeon's name and level between a minus and a plus hold-to-repeat button (each press and each
// repeat steps by one). Every write of the level, clamped into its range, raises event_select, a
// step at a bound too, so a tap at level 1 delivers 1 again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/framework/core/event.h"
#include "src/services/app/ui/btn/btn_continuity.h"

namespace ns_dungeon::overview {

class lv_input : public engine::component {
 public:
  static constexpr const char* TAG = "ns_dungeon.overview.lv_input";

  // The new level.
  ns_custom::event<void(int)> event_select;

  // The range and the starting level (clamped), then the text; no event. False, changing nothing,
  // when in_count_max < in_count_min or either bound is negative.
  bool set_info(dungeon_enum::index in_dungeon_index, int in_count_min, int in_count_max, int in_count_current);
  int count_current() const { return count_current_; }
  // Stores the level clamped into the range, writes the text and raises event_select.
  void set_count_current(int in_count);
  // Raises event_select with the level; false when nobody listens.
  bool dispatch_select();
  // Clamps the level into the range; true.
  bool check_exception();
  // "<dungeon> <level>" in str_color; false without the text.
  bool set_text();
  void onSubTouch() { step(-1); }
  void onAddTouch() { step(1); }

  // Template references; the buttons' touches are bound here.
  void set_widgets(engine::ui::text* in_txt, btn_continuity* in_sub, btn_continuity* in_add);
  void set_str_color(std::string in_color) { str_color_ = std::move(in_color); }
  engine::ui::text* txt() const { return txt_.get(); }
  btn_continuity* btn_sub() const { return btn_sub_.get(); }
  btn_continuity* btn_add() const { return btn_add_.get(); }
  dungeon_enum::index dungeon_index() const { return dungeon_index_; }
  int count_min() const { return count_min_; }
  int count_max() const { return count_max_; }

 protected:
  void on_destroy() override;

 private:
  void step(int in_delta);

  engine::ref<engine::ui::text> txt_;
  engine::ref<btn_continuity> btn_sub_;
  engine::ref<btn_continuity> btn_add_;
  std::string str_color_;
  dungeon_enum::index dungeon_index_ = dungeon_enum::index::NONE;
  int count_min_ = -1;
  int count_max_ = -1;
  int count_current_ = -1;
};

}  // namespace ns_dungeon::overview
