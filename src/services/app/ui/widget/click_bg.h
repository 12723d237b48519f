// click_bg: the one dim background several screens share. Each show adds one to a count and each
// hide takes one off; the background hides only when the count comes back to 0, so one screen
// closing never uncovers another that still needs it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"

class click_bg : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "click_bg";

  void init();
  bool add_event() override;
  bool remove_event() override;

  bool set_visible(bool in_is_visible);
  // False before init; else count 0 and hidden.
  bool reset();
  void onClick();
  void onClickBgVisible(bool in_is_visible);
  void onClickBgReset();

  int show_count() const { return show_count_; }
  void set_obj_parent(engine::component* in_obj) { obj_parent_ = in_obj; }

 protected:
  void awake() override;

 private:
  bool is_parent_active() const { return obj_parent_ && obj_parent_->is_active_and_enabled(); }

  engine::ref<engine::component> obj_parent_;
  int show_count_ = 0;
  bool did_init_ = false;
};
