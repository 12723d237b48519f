#include "src/services/app/ui/widget/nickname_viewer.h"

#include "src/services/game/game_info_mgr.h"

bool nickname_viewer::refresh() { return show_value("NICKNAME", game_info_mgr::instance().nickname()); }

void nickname_viewer::onCopyClick() { copy_value(game_info_mgr::instance().nickname()); }
