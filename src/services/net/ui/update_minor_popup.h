// update_minor_popup: a minor update is available (UPDATE_MINOR); the game goes on, the back key
// closes it. Reads no parameters.
#pragma once

#include "src/services/net/ui/update_dialog.h"

class update_minor_popup : public update_dialog {
 public:
  static constexpr const char* TAG = "update_minor_popup";
  bool set_info(const obj_list& in_obj_list) override;
};
