// ListView::ListViewControllerBase: the untyped part of a recycling list view. It holds the
// scroll offset (0 at the start, negative towards the end), the momentum after a drag, the row
// templates with their pools, and the counts of rows that fit in the visible range. Each frame
// it updates the view only while the offset moves or momentum remains.
//
// Momentum is measured on the scaled frame time; a frame of no time (the game paused) leaves the
// measured momentum as it was instead of dividing by zero.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec3.h"
#include "src/framework/list_view/list_view_item_base.h"
#include "src/framework/list_view/list_view_item_template.h"
#include "src/framework/core/enums.h"

namespace ListView {

class ListViewControllerBase : public engine::component {
 public:
  static constexpr const char* TAG = "ListView.ListViewControllerBase";

  // Set per list in its template.
  float scrollOffset = 0.0f;
  float scrollDamping = 2000.0f;
  float maxMomemtum = 10000.0f;
  float wheelOffset = 30.0f;
  engine::vec3 start_pos{};
  float end_pos = 0.0f;
  engine::vec3 padding{};
  // Row templates: hidden scene objects made from object templates; the first serves every row.
  std::vector<engine::ref<engine::game_object>> templates;

  virtual bool Init();
  virtual bool ViewUpdate(bool in_is_force);
  virtual bool refresh(const obj_list& in_obj_list) {
    (void)in_obj_list;
    return false;
  }
  virtual void ComputeConditions() = 0;
  virtual engine::vec3 GetObjectSize(engine::game_object* in_template) = 0;
  virtual void UpdateItems() = 0;
  // Pushes the row into the pool of that template and hides it.
  virtual bool RecycleItemBase(const std::string& in_template, ListViewItemBase* in_item);
  virtual void ScrollNext() { scrollOffset -= item_size_.x; }
  virtual void ScrollPrev() { scrollOffset += item_size_.x; }
  virtual void ScrollTo(int in_index) { scrollOffset = item_size_.x * static_cast<float>(in_index); }
  // The drag's speed is measured from where it starts, not from where an earlier drag ended.
  virtual void StartScrolling() {
    is_scrolling_ = true;
    last_scroll_offset_ = scrollOffset;
  }
  virtual void StopScrolling();
  virtual void dispose() { did_init_ = false; }

  bool scroll_wheel(float in_value);
  bool ResetScrolling();
  // Pulls an offset outside [min_scroll_offset, 0] back to the bound; true when it pulled.
  bool check_range_exception();
  // The momentum step of one frame; dt is the scaled frame time.
  bool ComputeScrolling(float in_dt);

  std::string get_templete_name(int in_index) const;
  ListViewItemTemplate* get_template_pool(const std::string& in_name) const;

  int data_offset() const { return data_offset_; }
  int num_items() const { return num_items_; }
  int num_items_sub() const { return num_items_sub_; }
  engine::vec3 itemSize() const { return item_size_; }
  bool is_scroll_enable() const { return is_scroll_enable_; }
  bool is_scrolling() const { return is_scrolling_; }
  float scroll_delta() const { return scroll_delta_; }
  float min_scroll_offset() const { return min_scroll_offset_; }
  bool did_init() const { return did_init_; }
  bool did_view_update() const { return did_view_update_; }
  const std::string& templete_name() const { return templete_name_; }

 protected:
  ListViewControllerBase() = default;

  void awake() override;
  void update() override { ViewUpdate(false); }
  void on_destroy() override { dispose(); }

  void InitTemplatePool();
  static bool approximately_zero(float in_value);

  int data_offset_ = 0;
  int num_items_ = 0;
  int num_items_sub_ = 0;
  engine::vec3 item_size_{};
  std::unordered_map<std::string, std::unique_ptr<ListViewItemTemplate>> template_pool_;
  bool is_scroll_enable_ = false;
  bool is_scrolling_ = false;
  float scroll_delta_ = 0.0f;
  float last_scroll_offset_ = 0.0f;
  float min_scroll_offset_ = 0.0f;
  float prev_scroll_offset_ = -1.0f;
  std::string templete_name_;
  bool did_init_ = false;
  bool did_view_update_ = false;
};

}  // namespace ListView
