/*
 * Loads templates and sound clips by path and reports through the caller's completion. load_direct
 * finishes within the call, while load and load_sound check their arguments and hand the work to a
 * routine that waits frame by frame. Once such a routine runs to its end, it has called the
 * completion exactly once, with the asset or with null. Failures pass through log_error, which
 * takes the loading spinner down.
 */
#include "src/services/app/shell/resource_loader.h"

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/resources/load_request.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "src/services/app/loading/loading_mgr.h"

namespace ns_loader {

void resource_loader::awake() {
  // The return must come before the assignment below, or a duplicate about to be destroyed would
  // replace the loader that instance() hands out.
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
}

int resource_loader::unload_unused_assets() { return engine::audio_clips::unload_unused(); }

bool resource_loader::log_error(const std::string&, const std::string&) {
  loading_mgr::instance().hide_indicator();
  return false;
}

bool resource_loader::load_direct(const std::string& in_path, const complete_callback& in_callback,
                                  const obj_list& in_obj_list) {
  // A failure here is told by the false result alone: unlike in the asynchronous loads, the
  // completion is not called.
  if (!in_callback || in_path.empty()) return log_error(in_path, "invalid argument");
  auto tpl = engine::templates::load(in_path);
  if (!tpl) return log_error(in_path, "not found");
  in_callback(in_path, tpl, in_obj_list);
  return true;
}

bool resource_loader::load(const std::string& in_path, const complete_callback& in_callback,
                           const obj_list& in_obj_list) {
  // A refusal here starts no routine, so the completion never runs and the spinner is left as it
  // is.
  if (!alive() || !in_callback || in_path.empty()) return false;
  start_routine(load_routine(in_path, in_callback, in_obj_list));
  return true;
}

bool resource_loader::load_sound(const std::string& in_path, const sound_complete_callback& in_callback,
                                 const obj_list& in_obj_list) {
  if (!in_callback || in_path.empty()) return false;
  start_routine(load_sound_routine(in_path, in_callback, in_obj_list));
  return true;
}

// The parameters are taken by value because the routine outlives the call to load; references to
// the caller's path, completion or list could dangle after the first wait.
engine::routine resource_loader::load_routine(std::string in_path, complete_callback in_callback,
                                              obj_list in_obj_list) {
  auto request = engine::resources::load_async(in_path);
  if (!request) {
    log_error(in_path, "no request");
    if (in_callback) in_callback(in_path, nullptr, in_obj_list);
    co_return;
  }
  while (!request->done()) co_await engine::next_frame{};
  auto asset = request->asset();
  // No early exit here: the null asset has to reach the completion below.
  if (!asset) log_error(in_path, "not found");
  // A failure reports too (null asset), so callers can clear their loading marks.
  if (in_callback) in_callback(in_path, asset, in_obj_list);
}

engine::routine resource_loader::load_sound_routine(std::string in_path, sound_complete_callback in_callback,
                                                    obj_list in_obj_list) {
  auto request = engine::audio_clips::load_async(in_path);
  if (!request) {
    log_error(in_path, "no request");
    if (in_callback) in_callback(in_path, nullptr, in_obj_list);
    co_return;
  }
  while (!request->done()) co_await engine::next_frame{};
  auto clip = request->clip();
  if (!clip) log_error(in_path, "not found");
  if (in_callback) in_callback(in_path, clip, in_obj_list);
}

}  // namespace ns_loader
