// nickname_viewer: "Nickname : name" with a copy-to-clipboard button; hidden while the player has
// no nickname.
#pragma once

#include "src/services/app/ui/widget/id_viewer.h"

class nickname_viewer : public id_viewer {
 public:
  static constexpr const char* TAG = "nickname_viewer";

  bool refresh();
  void onCopyClick();

 protected:
  void awake() override {
    init();
    refresh();
  }
};
