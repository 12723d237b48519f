// maintenance_notice: the banner with the announced maintenance text; visible only while
// game_info_mgr holds such a text, refreshed whenever the hub says the text changed.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"

class maintenance_notice : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "maintenance_notice";

  // Answers the banner's visibility.
  bool refresh();
  void show();
  void hide();
  void onRefresh() { refresh(); }
  bool add_event() override;
  bool remove_event() override;
  void init() {}
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_;
};
