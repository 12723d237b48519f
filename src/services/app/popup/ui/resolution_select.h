// resolution_select: window size and full-screen choice. Each choice applies at once, says so
// with a toast and leaves the popup open. Accepts any parameter list.
#pragma once

#include "src/services/app/popup/popup.h"

class resolution_select : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "resolution_select";
  static constexpr int DEFAULT_WIDTH = 1360;
  static constexpr int DEFAULT_HEIGHT = 768;

  bool set_info(const obj_list&) override { return true; }
  void onFullScreenClick();
  void onWindowedClick();
  void onWindowedSmallClick();
  void onWindowedBigClick();

 protected:
  void init() override {}

 private:
  void apply(int in_width, int in_height, bool in_full_screen);
};
