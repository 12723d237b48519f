// The dungeons' three message popups. They behave as the game's own message, question and leave
// popups and differ only in how they are opened (one struct, popup::with) and in their templates:
// - dungeon_common_popup (DUNGEON_COMMON_POPUP): one button (no cancel callback: OK is reported
//   once however it closes) or yes / no (closed any other way it reports nothing);
// - dungeon_common_confirm_popup (DUNGEON_COMMON_CONFIRM_POPUP): one confirm button; closed any
//   other way it reports cancel (the sweep confirmations have none, so nothing runs);
// - dungeon_exit_confirm (DUNGEON_EXIT_CONFIRM): leave the run or stay; every hide unpauses.
#pragma once

#include "src/services/app/popup/ui/common_confirm_popup.h"
#include "src/services/app/popup/ui/common_popup.h"
#include "src/services/app/popup/ui/exit_confirm.h"
#include "src/features/dungeon/dungeon_popup_params.h"

namespace ns_dungeon::common_popup {

class dungeon_common_popup : public ::common_popup {
 public:
  static constexpr const char* TAG = "ns_dungeon.common_popup.dungeon_common_popup";
  // Reads common_params; false without them.
  bool set_info(const obj_list& in_obj_list) override;
  static void build(engine::game_object& in_root);
};

class dungeon_common_confirm_popup : public ::common_confirm_popup {
 public:
  static constexpr const char* TAG = "ns_dungeon.common_popup.dungeon_common_confirm_popup";
  // Reads common_confirm_params; false without them.
  bool set_info(const obj_list& in_obj_list) override;
  static void build(engine::game_object& in_root);
};

}  // namespace ns_dungeon::common_popup

namespace ns_dungeon::exit_confirm {

class dungeon_exit_confirm : public ::exit_confirm {
 public:
  static constexpr const char* TAG = "ns_dungeon.exit_confirm.dungeon_exit_confirm";
  // Reads exit_confirm_params; false without them or without a yes callback.
  bool set_info(const obj_list& in_obj_list) override;
  static void build(engine::game_object& in_root);
};

}  // namespace ns_dungeon::exit_confirm
