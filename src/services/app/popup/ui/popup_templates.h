// popup_templates: the object templates of the shell's own popups (toast, common, confirm, exit,
// disconnect, load-wait), registered under their registry paths ("prefab/popup/{folder}/{file}").
// Each root is a full-screen dark background (tapping it is the "outside" tap) carrying a canvas
// group for the fade and the popup class; the window and its buttons sit inside. Popups of later
// subsystems register their own templates when those are built.
#pragma once

#include <string>

class popup_templates {
 public:
  static constexpr const char* TAG = "popup_templates";

  static constexpr const char* NOTICE = "prefab/popup/notice/notice";
  static constexpr const char* COMMON_POPUP = "prefab/popup/common_popup/common_popup";
  static constexpr const char* COMMON_CONFIRM_POPUP = "prefab/popup/common_popup/common_confirm_popup";
  static constexpr const char* EXIT_CONFIRM = "prefab/popup/session/exit_confirm";
  static constexpr const char* DISCONNECT = "prefab/popup/session/disconnect_popup";
  static constexpr const char* LOAD_ING = "prefab/popup/session/load_ing";

  // Registers (or re-registers) every template above.
  static void register_all();
};
