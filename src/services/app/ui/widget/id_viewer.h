// id_viewer: the labelled player-id line ("Label : value") with a copy-to-clipboard button that
// the nickname and user-id viewers share; hidden while the value is empty.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class id_viewer : public engine::component {
 public:
  void init() {}
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 protected:
  // The label's text key is written before the value; false (hiding the viewer when the value
  // is empty) when nothing is shown.
  bool show_value(const char* in_label_key, const std::string& in_value);
  // Copies the value, clicks and tells the player it was copied.
  static void copy_value(const std::string& in_value);

 private:
  engine::ref<engine::ui::text> txt_;
};
