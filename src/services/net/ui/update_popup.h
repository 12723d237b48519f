// update_popup: the server records a newer client version for the account than this one (UPDATE):
// the login stops here. Parameters: 0 the newer version text.
#pragma once

#include "src/services/net/ui/update_dialog.h"

class update_popup : public update_dialog {
 public:
  static constexpr const char* TAG = "update_popup";
  bool set_info(const obj_list& in_obj_list) override;
};
