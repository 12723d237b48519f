#include "src/features/event/event_registration.h"

#include "src/model/battle/scene_game/event_mgr.h"
#include "src/services/registrar.h"

void event_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] { ns_event::event_mgr::instance().init(); });
}
