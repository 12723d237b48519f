// tab_alarm: a tab with a count badge (new items, rewards to take); the badge shows while the
// count is above 0. Subclasses give the count.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/widget/alarm_count.h"
#include "src/framework/widget/tab_abstract.h"

class tab_alarm : public tab_abstract {
 public:
  static constexpr const char* TAG = "tab_alarm";

  bool init() override;
  bool refresh();
  bool refresh_alarm_visible();
  // The badge's number only.
  bool set_alarm_count(int in_count);
  virtual int get_count() { return 0; }

  void set_alarm(alarm_count* in_alarm) { alarm_ = in_alarm; }
  int count() const { return count_; }

 protected:
  void awake() override {
    init();
    add_event();
    refresh();
  }

  engine::ref<alarm_count> alarm_;
  int count_ = -1;
};
