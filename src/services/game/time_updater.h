// time_updater: the scene component that refreshes game_mgr's unscaled frame seconds once per
// frame. It must exist from the first scene on; it survives scene loads, and a later duplicate
// destroys itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class time_updater : public engine::component {
 public:
  static constexpr const char* TAG = "time_updater";

  // The live updater, or null.
  static time_updater* instance() { return instance_.get(); }

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  static inline engine::ref<time_updater> instance_;
};
