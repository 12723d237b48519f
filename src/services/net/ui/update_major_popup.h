// update_major_popup: the store publishes a major version ahead of this one (UPDATE_MAJOR): the
// login stops here. Reads no parameters.
#pragma once

#include "src/services/net/ui/update_dialog.h"

class update_major_popup : public update_dialog {
 public:
  static constexpr const char* TAG = "update_major_popup";
  bool set_info(const obj_list& in_obj_list) override;
};
