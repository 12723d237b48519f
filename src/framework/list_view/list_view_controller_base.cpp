/*
 * Runs the row-independent side of a list: one-time setup, the per-frame update, row recycling and
 * the motion of scrollOffset. awake builds a pool per template and forces a first ViewUpdate
 * unless one has already run; later frames call it unforced. ViewUpdate calls ComputeConditions,
 * then UpdateItems, both left to derived classes. Drag input writes scrollOffset between
 * StartScrolling and StopScrolling, and ComputeScrolling turns that movement into momentum.
 */
#include "src/framework/list_view/list_view_controller_base.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/core/debug_log.h"

namespace ListView {

void ListViewControllerBase::awake() {
  Init();
  if (!did_view_update_) ViewUpdate(true);
}

bool ListViewControllerBase::approximately_zero(float in_value) {
  return std::fabs(in_value) < std::numeric_limits<float>::epsilon() * 8.0f;
}

bool ListViewControllerBase::Init() {
  if (did_init_) return false;
  did_init_ = true;
  templete_name_ = get_templete_name(0);
  InitTemplatePool();
  return true;
}

std::string ListViewControllerBase::get_templete_name(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(templates.size())) return "";
  engine::game_object* obj = templates[static_cast<std::size_t>(in_index)].get();
  return obj ? obj->name() : "";
}

void ListViewControllerBase::InitTemplatePool() {
  if (templates.empty()) {
    engine::debug_log::log_error("No templates!");
    return;
  }
  for (const auto& t : templates) {
    engine::game_object* obj = t.get();
    if (!obj) continue;
    // Hidden before the name check, so a template with a repeated name disappears too but gets no
    // pool; the first one keeps the name.
    obj->set_active(false);
    if (template_pool_.count(obj->name())) {
      engine::debug_log::log_error("Two templates cannot have the same name");
      continue;
    }
    template_pool_.emplace(obj->name(), std::make_unique<ListViewItemTemplate>(obj));
  }
}

ListViewItemTemplate* ListViewControllerBase::get_template_pool(const std::string& in_name) const {
  auto it = template_pool_.find(in_name);
  return it == template_pool_.end() ? nullptr : it->second.get();
}

bool ListViewControllerBase::ViewUpdate(bool in_is_force) {
  if (!did_init_) return false;
  if (!in_is_force && scroll_delta_ == 0.0f && scrollOffset == prev_scroll_offset_) return false;
  // Recorded before ComputeConditions can move the offset, so a momentum step that ends exactly at
  // a bound still differs from it and brings one more update next frame.
  prev_scroll_offset_ = scrollOffset;
  ComputeConditions();
  UpdateItems();
  // ComputeConditions may just have raised the minimum, as when data shrinks: offset -500 with a
  // new minimum of -300 becomes -300.
  if (in_is_force && (scrollOffset > 0.0f || scrollOffset < min_scroll_offset_)) {
    scrollOffset = scrollOffset > 0.0f ? 0.0f : min_scroll_offset_;
    scroll_delta_ = 0.0f;
    StopScrolling();
  }
  did_view_update_ = true;
  return true;
}

bool ListViewControllerBase::RecycleItemBase(const std::string& in_template, ListViewItemBase* in_item) {
  if (!in_item || in_template.empty()) return false;
  ListViewItemTemplate* pool = get_template_pool(in_template);
  if (!pool) return false;
  pool->push(in_item);
  in_item->game_obj().set_active(false);
  return true;
}

bool ListViewControllerBase::check_range_exception() {
  if (scrollOffset > 0.0f) {
    scrollOffset = 0.0f;
  } else if (scrollOffset < min_scroll_offset_) {
    scrollOffset = min_scroll_offset_;
  } else {
    return false;
  }
  scroll_delta_ = 0.0f;
  return true;
}

void ListViewControllerBase::StopScrolling() {
  if (!is_scrolling_) return;
  is_scrolling_ = false;
  // A drag released inside the range keeps scroll_delta_ and glides on; one released past an end
  // is pulled back and loses it.
  check_range_exception();
}

bool ListViewControllerBase::scroll_wheel(float in_value) {
  if (in_value == 0.0f || !is_scroll_enable_) return false;
  // The start and stop pair is needed for the clamp, which StopScrolling skips when is_scrolling_
  // is false. With wheelOffset 30, a turn of 1 at offset -10 reaches 20 and returns to 0.
  StartScrolling();
  scrollOffset += wheelOffset * in_value;
  StopScrolling();
  return true;
}

bool ListViewControllerBase::ResetScrolling() {
  scrollOffset = 0.0f;
  scroll_delta_ = 0.0f;
  is_scrolling_ = false;
  return true;
}

bool ListViewControllerBase::ComputeScrolling(float in_dt) {
  if (is_scrolling_) {
    // A paused frame has no time to measure a speed over; the last measured one stands.
    if (in_dt > 0.0f) {
      // Moving 20 units in 0.02 seconds gives 1000 units per second.
      const float velocity = (scrollOffset - last_scroll_offset_) / in_dt;
      scroll_delta_ = std::clamp(velocity, -maxMomemtum, maxMomemtum);
    }
    last_scroll_offset_ = scrollOffset;
    return true;
  }
  if (scroll_delta_ == 0.0f) return false;
  scrollOffset += scroll_delta_ * in_dt;
  if (scrollOffset > 0.0f) {
    scrollOffset = 0.0f;
    scroll_delta_ = 0.0f;
  } else if (scrollOffset < min_scroll_offset_) {
    scrollOffset = min_scroll_offset_;
    scroll_delta_ = 0.0f;
  } else if (scroll_delta_ > 0.0f) {
    // Damping stops at 0 so it can't reverse the motion: with scrollDamping 2000 and a 0.1 second
    // frame, 1000 drops to 800, and 150 drops to 0.
    scroll_delta_ = std::max(scroll_delta_ - scrollDamping * in_dt, 0.0f);
  } else {
    scroll_delta_ = std::min(scroll_delta_ + scrollDamping * in_dt, 0.0f);
  }
  return true;
}

}  // namespace ListView
