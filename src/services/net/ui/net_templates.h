// net_templates: the object templates of the connection's dialogs (relogin, server exception,
// server load and save confirmations, save in progress, the three update dialogs), registered
// under their registry paths ("prefab/popup/session/{file}"). Each root is a full-screen dark
// background with the canvas group of its fade; the window, texts and buttons sit inside.
#pragma once

class net_templates {
 public:
  static constexpr const char* TAG = "net_templates";

  static constexpr const char* RELOGIN = "prefab/popup/session/relogin_popup";
  static constexpr const char* SERVER_EXCEPTION = "prefab/popup/session/server_exception_popup";
  static constexpr const char* SERVER_LOAD_CONFIRM = "prefab/popup/session/server_load_confirm";
  static constexpr const char* SERVER_SAVE_CONFIRM = "prefab/popup/session/server_save_confirm";
  static constexpr const char* SAVE_ING = "prefab/popup/session/save_ing";
  static constexpr const char* UPDATE = "prefab/popup/session/update_popup";
  static constexpr const char* UPDATE_MAJOR = "prefab/popup/session/update_major_popup";
  static constexpr const char* UPDATE_MINOR = "prefab/popup/session/update_minor_popup";

  // Registers (or re-registers) every template above.
  static void register_all();
};
