// The registry rows and templates of the dungeons' message, enter, sweep, result and vorun
// information popups, added by dungeon_registration.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

namespace ns_dungeon::ui {

void add_run_popups(tenthwave::registrar& io_registrar);

}  // namespace ns_dungeon::ui
