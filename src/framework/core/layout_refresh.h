// layout_refresh: rebuilds the UI layout of its object at the end of a frame in which some
// feature asked for it (dispatch_refresh after changing texts or items in a layout). The refresh
// event is shared by every instance; however often it is raised in a frame, each live
// layout_refresh rebuilds once, in its late update. It also rebuilds on its first frame.
#pragma once

#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/event.h"

class layout_refresh : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "layout_refresh";
  using delegate_refresh = void();

  // The shared event: subscribe and unsubscribe a delegate_refresh.
  static ns_custom::event<delegate_refresh>& refresh();
  // False when nobody listens; else raises refresh.
  static bool dispatch_refresh();

  bool add_event() override;
  bool remove_event() override;
  void init();
  void onRefresh();

  bool need_update() const { return need_update_; }

 protected:
  void awake() override;
  void late_update() override;

 private:
  bool need_update_ = true;
};
