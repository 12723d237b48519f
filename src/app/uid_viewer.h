// uid_viewer: "User ID : 1234 5678 ..." (the id in groups of four) with a copy-to-clipboard
// button that copies the raw id; hidden while the player has no id.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class uid_viewer : public engine::component {
 public:
  static constexpr const char* TAG = "uid_viewer";

  void init() {}
  bool refresh();
  void onCopyClick();
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 protected:
  void awake() override {
    init();
    refresh();
  }

 private:
  engine::ref<engine::ui::text> txt_;
};
