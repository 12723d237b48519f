// finger_steps: script steps that drive the running game by finger, the objects of a shown popup,
// and a run in a child process that is killed once what it wrote reached the disk. Shared by the
// run tests of the screens.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/main/idle_runner.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "tests/main/script.h"

namespace tw_test {

// A step that waits the frames a popup's fade takes, so that its buttons take taps.
inline std::function<bool()> settle() {
  auto frames = std::make_shared<int>(0);
  return [frames] { return ++*frames > 40; };
}

// A step that taps what `in_find` gives once it is there.
inline std::function<bool()> tap(std::function<engine::game_object*()> in_find) {
  return [in_find] {
    engine::game_object* obj = in_find();
    return obj && engine::ui::click(obj);
  };
}

// A step that taps the object of that name once the running app holds it.
inline std::function<bool()> tap_named(const char* in_name) {
  return tap([in_name] {
    engine::app* a = engine::app::current();
    return a ? a->find(in_name) : nullptr;
  });
}

// An active object of the shown popup by its path under it ("contents/part_pick"); null while the
// popup is not shown or the object is hidden.
inline engine::game_object* in_popup(ns_popup::popup_enum::index in_popup_index, const char* in_path) {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (!popups.is_show(in_popup_index)) return nullptr;
  ns_popup::popup* shown = popups.get_item(in_popup_index);
  engine::transform* t = shown ? shown->game_obj().transform().find(in_path) : nullptr;
  return t && t->game_obj().active_in_hierarchy() ? &t->game_obj() : nullptr;
}

// A run in a child process that, once in the campaign (in_in_game), does in_act until it answers
// true and plays on until killed; the child's id (negative when the fork failed).
inline pid_t fork_run_until_killed(const tenthwave::run_options& in_options, std::function<bool()> in_in_game,
                                   std::function<bool()> in_act) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  std::ostringstream out;
  tenthwave::run_game(in_options, out, [&](engine::app&) {
    script* s = script::add();
    s->steps = {in_in_game, in_act, [] { return false; }};
  });
  ::_exit(0);
}

// Waits until `in_written` holds for the child run, then kills it: whether it was written, and
// whether the child ended on its own first. The limit only guards against a run that hangs: a
// busy machine may take minutes to get there.
struct killed_run {
  bool written = false;
  bool ended = false;
  bool reaped = false;
};
inline killed_run kill_once_written(pid_t in_child, const std::function<bool()>& in_written) {
  killed_run out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (!out.written && !out.ended && std::chrono::steady_clock::now() < deadline) {
    int early = 0;
    out.ended = ::waitpid(in_child, &early, WNOHANG) == in_child;
    out.written = in_written();
    if (!out.written) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (out.ended) return out;
  ::kill(in_child, SIGKILL);
  int status = 0;
  out.reaped = ::waitpid(in_child, &status, 0) == in_child;
  return out;
}

}  // namespace tw_test
