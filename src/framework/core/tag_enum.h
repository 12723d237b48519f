// tag_enum: the tags of the scene objects that code finds by tag: the popup layer roots, the
// camera's parent, the persistent root of the advert objects, the tutorial root and monsters.
#pragma once

class tag_enum {
 public:
  static constexpr const char* TUTORIAL = "tutorial";
  static constexpr const char* BG_ROOT = "bg_root";
  static constexpr const char* FIELD_ROOT = "field_root";
  static constexpr const char* CAMERA_PARENT = "camera_parent";
  static constexpr const char* UI_TOP = "ui_top";
  static constexpr const char* RESULT = "result";
  static constexpr const char* POPUP_SELECT = "popup_select";
  static constexpr const char* POPUP_BTM = "popup_btm";
  static constexpr const char* POPUP = "popup";
  static constexpr const char* POPUP_FULL = "popup_full";
  static constexpr const char* POPUP_COMMON = "popup_common";
  static constexpr const char* NOTICE = "notice";
  static constexpr const char* CONTENTS_FOREVER = "contents_forever";
  static constexpr const char* MONSTER = "monster";
};
