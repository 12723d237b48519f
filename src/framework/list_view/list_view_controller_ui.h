// ListView::ListViewControllerUI<DataType, ItemType>: a list laid out in a UI rectangle. Its own
// rectangle's size is the visible range, and the list clips to it: the rows made beyond it for
// scrolling are neither drawn nor hit. A row's size is measured once from the first template.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/app.h"
#include "engine/core/vec2.h"
#include "engine/core/debug_log.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/list_view/list_view_controller.h"

namespace ListView {

// Works out how many rows fit in the list's own rectangle and how far the list may scroll. Init
// adds the clipping mask and stores the rectangle's size in range_, which calc_condition divides
// by the row size. Each ComputeConditions then refreshes the scroll limit, the data offset and the
// momentum, in that order. Derived classes supply the scroll axis and the data offset.
template <class DataType, class ItemType>
class ListViewControllerUI : public ListViewController<DataType, ItemType> {
  using base = ListViewController<DataType, ItemType>;

 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI";

  bool Init() override {
    if (!base::Init()) return false;
    if (!this->template get_component<engine::ui::rect_mask_2d>()) {
      this->game_obj().template add_component<engine::ui::rect_mask_2d>();
    }
    // False here means the object has no rect_transform; range_ then keeps its previous value.
    return set_range();
  }

  bool set_range() {
    auto* rt = this->game_obj().template get_component<engine::ui::rect_transform>();
    if (!rt) return false;
    range_ = rt->size();
    return true;
  }

  // Gives the distance from one row to the next, padding included: width 100 at scale 0.5 with
  // padding 10 gives 60. The fallback of 1 per side still passes the zero check in calc_condition.
  engine::vec3 GetObjectSize(engine::game_object* in_template) override {
    if (!in_template) return {1.0f, 1.0f, 1.0f};
    auto* rt = in_template->get_component<engine::ui::rect_transform>();
    if (!rt) return {1.0f, 1.0f, 1.0f};
    const engine::vec2 size = rt->size();
    const engine::vec3 scale = rt->transform().local_scale();
    return {size.x * scale.x + this->padding.x, size.y * scale.y + this->padding.y, this->padding.z};
  }

  engine::vec2 range() const { return range_; }
  // With data_offset_ at -3 and num_items_ at 5, first_index() is 3 and last_index() is 8.
  int first_index() const { return -this->data_offset_; }
  int last_index() const { return first_index() + this->num_items_; }

  void ComputeConditions() override {
    if (this->templates.empty()) return;
    // calc_condition goes first because the other two steps use its item size and scroll limit.
    // The momentum step comes last, so the data offset reflects scrollOffset as it was before this
    // frame's glide.
    calc_condition();
    calc_data_offset();
    this->ComputeScrolling(this->app().delta_time());
  }

 protected:
  ListViewControllerUI() = default;

  // The scroll axis (0 x, 1 y) and, for grids, the cross axis.
  virtual int scroll_axis() const = 0;
  virtual bool is_grid() const { return false; }
  virtual void calc_data_offset() = 0;

  static float axis_of(engine::vec3 v, int a) { return a == 0 ? v.x : v.y; }
  static float axis_of(engine::vec2 v, int a) { return a == 0 ? v.x : v.y; }

  bool calc_condition() {
    if (this->templates.empty()) {
      engine::debug_log::log_error("calc_condition error. templete length < 1");
      return false;
    }
    const int a = scroll_axis();
    const int c = 1 - a;
    // A zero size means not measured yet. Once it is set, this block is skipped, so a later
    // set_range changes the scroll limit but not the row counts.
    if (this->approximately_zero(axis_of(this->item_size_, a))) {
      this->item_size_ = GetObjectSize(this->templates[0].get());
      if (this->approximately_zero(axis_of(this->item_size_, a))) return false;
      if (!is_grid()) {
        // Counts whole rows: a range of 450 with rows of 100 gives 4.
        this->num_items_ = static_cast<int>(std::floor(axis_of(range_, a) / axis_of(this->item_size_, a)));
        if (this->num_items_ <= 0) {
          engine::debug_log::log_error("calc_condition error. num_items : " + std::to_string(this->num_items_));
          return false;
        }
      } else {
        this->num_items_ = static_cast<int>(std::floor(axis_of(range_, a) / axis_of(this->item_size_, a)));
        this->num_items_sub_ = static_cast<int>(std::floor(axis_of(range_, c) / axis_of(this->item_size_, c)));
        if (this->num_items_sub_ < 1 || this->num_items_ < 1) {
          engine::debug_log::log_error("calc_condition error. num_items : " + std::to_string(this->num_items_) +
                                       ", num_items_sub : " + std::to_string(this->num_items_sub_));
          return false;
        }
      }
    }
    // A size measured earlier but counts refused: nothing fits, nothing scrolls.
    if (this->num_items_ < 1 || (is_grid() && this->num_items_sub_ < 1)) return false;
    const float size = axis_of(this->item_size_, a);
    const float count = static_cast<float>(this->data_count());
    // A partly filled line takes a full line's space: 10 cells at 4 per line make 3 lines.
    const float lines = is_grid() ? std::ceil(count / static_cast<float>(this->num_items_sub_)) : count;
    // Comes to end_pos plus the length of all lines minus the range. With rows of 100, range 450,
    // 10 rows and end_pos 20, it is 20 - 50 + 600 = 570, so the minimum offset is -570.
    const float overflow = this->end_pos + (size * static_cast<float>(this->num_items_) - axis_of(range_, a)) +
                           size * (lines - static_cast<float>(this->num_items_));
    if (overflow <= 0.0f) {
      // The input handler and scroll_wheel both check this flag, so a list that fits ignores
      // input.
      this->is_scroll_enable_ = false;
      this->min_scroll_offset_ = 0.0f;
    } else {
      this->is_scroll_enable_ = true;
      this->min_scroll_offset_ = -overflow;
    }
    return true;
  }

  static engine::ui::rect_transform* rect_of(ItemType* in_item) {
    return in_item ? in_item->game_obj().template get_component<engine::ui::rect_transform>() : nullptr;
  }

  engine::vec2 range_{};
};

}  // namespace ListView
