// nickname_viewer: "Nickname : name" with a copy-to-clipboard button; hidden while the player has
// no nickname.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class nickname_viewer : public engine::component {
 public:
  static constexpr const char* TAG = "nickname_viewer";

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
