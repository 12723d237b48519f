// ns_grow_pass::grow_pass_mgr: the growth passes' entry points; so far the refresh event (a pass
// type, NONE for every pass) that the menu's red dot listens to. Plain process-wide manager, main
// thread only.
// least form: no pass table, claims or screen (they come with the growth passes).
#pragma once

#include "src/framework/core/event.h"
#include "src/features/grow_pass/grow_pass_enum.h"

namespace ns_grow_pass {

class grow_pass_mgr {
 public:
  static constexpr const char* TAG = "ns_grow_pass.grow_pass_mgr";

  static grow_pass_mgr& instance();

  ns_custom::event<void(grow_pass_enum::type)> event_refresh;
  bool dispatch_refresh(grow_pass_enum::type in_type) const { return event_refresh.raise(in_type); }

 private:
  grow_pass_mgr() = default;
};

}  // namespace ns_grow_pass
