// ns_unit::unit_listener: what the units' data hears from the hub: when a scene starts, the
// heroes of both rosters start it afresh (their play data reset). Subscribed by the registrar;
// lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_unit {

class unit_listener final : public ns_custom::callback::ProcessListener<unit_listener> {
 public:
  static constexpr const char* TAG = "ns_unit.unit_listener";

  void onSceneStart();

 private:
  friend class ProcessListener<unit_listener>;
  unit_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_unit
