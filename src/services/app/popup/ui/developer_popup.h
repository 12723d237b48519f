// developer_popup: an empty screen kept for the developer index; accepts any parameter list.
#pragma once

#include "src/services/app/popup/popup.h"

class developer_popup : public ns_popup::popup {
 public:
  bool set_info(const obj_list&) override { return true; }

 protected:
  void init() override {}
};
