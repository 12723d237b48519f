/*
 * Starts and stops the operator console around the game's own services. start() returns null
 * before the control is made when the tables fail to load; otherwise console() owns the control
 * and the screen points into it.
 */
#include "src/tools/operator/op_tool_root.h"

#include "engine/core/app.h"
#include "src/main/composition_root.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/tools/operator/op_tool_mgr.h"
#include "src/tools/operator/ui/op_screen.h"

namespace ns_op_tool {

namespace {

std::unique_ptr<control>& console() {
  static std::unique_ptr<control> c;
  return c;
}

}  // namespace

control* op_tool_root::start(engine::app& in_app, const op_settings& in_settings) {
  conf::OP_TOOL = true;
  tenthwave::composition_root::start(in_app);
  in_app.step();
  op_tool_mgr::instance().configure(in_settings.op_url, in_settings.op_redis_url, in_settings.credential);
  lang_mgr::instance().init(false);
  // Tables already loaded are kept; load_json_data() runs only when they are not.
  if (!game_mgr::instance().did_load_json_data() && !game_mgr::instance().load_json_data()) return nullptr;
  console() = std::make_unique<control>();
  op_screen::build(*console());
  return console().get();
}

control* op_tool_root::current() { return console().get(); }

void op_tool_root::stop() {
  // The screen goes first because its closures hold raw pointers into the control freed below.
  if (op_screen* s = op_screen::current()) {
    s->detach();
    s->game_obj().destroy();
  }
  console().reset();
  op_tool_mgr::instance().reset();
  // The process is the game again (a test that plays the game after the console).
  conf::OP_TOOL = false;
}

}  // namespace ns_op_tool
