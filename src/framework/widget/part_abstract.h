// part_abstract: base of the pages of tabbed screens. A page builds its list items at its first
// refresh and only refreshes them afterwards; did_refresh marks a page whose content is current,
// cleared when a change arrives while the page is hidden so its next refresh redoes the work.
#pragma once

#include "src/framework/widget/part_interface.h"
#include "src/framework/core/component_custom_callback.h"

class part_abstract : public ns_custom::callback::ComponentCustomCallback, public part_interface {
 public:
  static constexpr const char* TAG = "part_abstract";

  bool set_visible(bool in_is_visible) override;
  void reset_did_refresh() override { did_refresh_ = false; }
  virtual void init() = 0;
  bool refresh(const obj_list& in_obj_list) override = 0;
  virtual bool reset() { return false; }
  void dispose() override { ComponentCustomCallback::dispose(); }

  bool did_refresh() const { return did_refresh_; }
  bool is_first_refresh() const { return is_first_refresh_; }

 protected:
  part_abstract() = default;
  void awake() override {
    init();
    add_event();
  }

  bool did_refresh_ = false;
  bool is_first_refresh_ = true;
};
