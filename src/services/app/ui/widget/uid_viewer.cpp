#include "src/services/app/ui/widget/uid_viewer.h"

#include "src/services/game/game_info_mgr.h"

bool uid_viewer::refresh() { return show_value("USER_ID", game_info_mgr::instance().uid_seperate()); }

// The raw id, without the grouping spaces shown.
void uid_viewer::onCopyClick() { copy_value(game_info_mgr::instance().uid()); }
