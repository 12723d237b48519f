// tenthwave::not_built: the one list of what the game names but does not have yet: the static
// tables of game_mgr's load order, the save kinds and the popups (with a registry row) whose
// subsystem is not built, each under the subsystem that will bring it, with the files of the
// least forms that subsystem finishes. The start-up test requires every one of them to be
// registered in the game as ./play starts it or to stand here, and an entry that is registered
// fails it too, so the list shrinks as subsystems land. docs/least_forms.md lists it.
#pragma once

#include <string_view>
#include <vector>

#include "src/services/app/popup/popup_enum.h"
#include "src/services/save/save_data_enum.h"

namespace tenthwave {

class not_built {
 public:
  using save_kind_type = ns_save_data::save_data_enum::type;
  using popup_index = ns_popup::popup_enum::index;

  struct subsystem {
    const char* name;  // what will bring the entries
    std::vector<const char*> tables;
    std::vector<save_kind_type> save_kinds;
    std::vector<popup_index> popups;
    std::vector<const char*> least_forms;  // files whose least form the subsystem finishes
  };

  static const std::vector<subsystem>& subsystems();

  static bool has_table(std::string_view in_filename);
  static bool has_save_kind(save_kind_type in_kind);
  static bool has_popup(popup_index in_index);
};

}  // namespace tenthwave
