// uid_viewer: "User ID : 1234 5678 ..." (the id in groups of four) with a copy-to-clipboard
// button that copies the raw id; hidden while the player has no id.
#pragma once

#include "src/services/app/ui/widget/id_viewer.h"

class uid_viewer : public id_viewer {
 public:
  static constexpr const char* TAG = "uid_viewer";

  bool refresh();
  void onCopyClick();

 protected:
  void awake() override {
    init();
    refresh();
  }
};
