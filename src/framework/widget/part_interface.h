// part_interface: one page of a tabbed screen, as the screen's part_base sees it.
#pragma once

#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/enums.h"

class part_interface : public disposable_interface {
 public:
  virtual bool refresh(const obj_list& in_obj_list) = 0;
  virtual bool set_visible(bool in_is_visible) = 0;
  virtual void reset_did_refresh() = 0;

 protected:
  part_interface() = default;
};
