/*
 * Runs scene changes and answers questions about the scene table. A change goes from change_scene,
 * directly or after a transition, to change_scene_internal, which tidies up the old scene and
 * loads the target or the loading scene. In the second case the target waits in
 * reserved_scene_index_ until change_scene_from_loading runs the change again. The current and
 * previous index move only when the target itself is loaded. A failure ends in set_error, after
 * which changes are refused until reset_scene.
 */
#include "src/services/app/scene/scene_mgr.h"

#include <algorithm>
#include <array>

#include "engine/core/app.h"
#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_enum.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_scene {

std::string scene_mgr::index_name(index in_index) {
  // Listed by the integer value of the index, so a new scene has to take the matching place here.
  static constexpr std::array<const char*, 14> names = {
      "LOGIN",     "GAME",  "LOADING", "DATA_LOAD",     "DUNGEON_DWARF", "DUNGEON_FLAME", "DUNGEON_GATE",
      "PVP_BASIC", "STORY", "CREDIT",  "ABUSING_DELAY", "DUNGEON_VORUN", "RAID_NIGHTCAT", "BATTLE_DELAY"};
  const int i = static_cast<int>(in_index);
  if (in_index == index::NONE) return "NONE";
  if (in_index == index::END) return "END";
  // An index beyond the names is given as its number, which keeps error texts readable.
  if (i < 0 || i >= static_cast<int>(names.size())) return std::to_string(i);
  return names[static_cast<std::size_t>(i)];
}

void scene_mgr::awake() {
  // A second manager destroys its own object and returns before init, leaving the first in place.
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
  init();
}

void scene_mgr::on_destroy() {
  // The test matters for such a duplicate: its destruction must not clear the reference to the
  // manager that stays.
  if (instance_.get() == this) instance_.reset();
}

void scene_mgr::init() {
  // Has to come first, since is_battle_scene below reads the kinds from this table.
  util_scene_info_.init();
  battle_scene_index_list_.clear();
  for (int i = 0; i < static_cast<int>(index::END); ++i) {
    if (is_battle_scene(static_cast<index>(i))) battle_scene_index_list_.push_back(static_cast<index>(i));
  }
}

std::shared_ptr<scene_info> scene_mgr::get_scene_info(index in_index) const {
  return util_scene_info_.get_item(in_index);
}

scene_enum::type scene_mgr::get_scene_type(index in_index) const {
  auto row = get_scene_info(in_index);
  return row ? row->type() : type::NONE;
}

std::string scene_mgr::get_scene_filename(index in_index) const {
  auto row = get_scene_info(in_index);
  return row ? row->filename() : std::string();
}

// An index without a row has kind NONE and so is no battle scene.
bool scene_mgr::is_battle_scene(index in_index) const {
  const type t = get_scene_type(in_index);
  return t == type::PVP || t == type::DUNGEON || t == type::RAID || t == type::GAME;
}

std::string scene_mgr::str_name(index in_index) const {
  const type kind = get_scene_type(in_index);
  switch (kind) {
    case type::DUNGEON:
    case type::PVP:
    case type::RAID: {
      // The slot is chosen by the kind's integer value; install_namers fills slots for these same
      // three kinds.
      const auto& name = namers_[static_cast<std::size_t>(kind)];
      if (name) return name(in_index);
      log_mgr::instance().log_error(TAG,
                                    "str_name : no namer of the scene kind " + std::to_string(static_cast<int>(kind)));
      return std::string();
    }
    case type::GAME:
      return lang_mgr::instance().get_text(lang_enum::STORY_DUNGEON);
    default:
      return std::string();
  }
}

// A later namer of the same kind replaces the earlier one, and a refused entry does not stop the
// rest.
void scene_mgr::install_namers(const std::vector<scene_namer>& in_namers) {
  for (const scene_namer& n : in_namers) {
    if (n.type != type::DUNGEON && n.type != type::PVP && n.type != type::RAID) {
      log_mgr::instance().log_error(TAG, "install_namers : scenes of kind " + std::to_string(static_cast<int>(n.type)) +
                                             " are not named by a namer");
      continue;
    }
    namers_[static_cast<std::size_t>(n.type)] = n.name;
  }
}

// Falls back to GAME outside battle, so the result does not tell whether a battle is running.
scene_enum::index scene_mgr::current_battle_scene_index() const {
  return is_battle_scene(current_scene_index_) ? current_scene_index_ : index::GAME;
}

float scene_mgr::real_time() const {
  auto* a = engine::app::current();
  return a ? static_cast<float>(a->unscaled_time()) : 0.0f;
}

// Gives the rest of the minimum loading time, zero or less when it has passed. With a start at 100
// and the clock at 101 that is MIN_LOADING_TIME - 1. The start is zeroed, so a second call does
// not measure the same load.
float scene_mgr::wait_delay() {
  const float delay = loading_start_time_ + MIN_LOADING_TIME - real_time();
  loading_start_time_ = 0.0f;
  return delay;
}

// Also lifts the error state and forgets the previous scene, which scene_empty takes as nothing to
// clear on login.
bool scene_mgr::reset_scene(index in_type) {
  is_changing_ = false;
  is_error_ = false;
  current_scene_index_ = in_type;
  prev_scene_index_ = index::NONE;
  return true;
}

bool scene_mgr::change_scene(index in_index, bool in_use_loading_scene, bool in_use_transition_tween,
                             bool in_is_init_load_time, bool in_use_loading) {
  if (is_error_ || in_index == current_scene_index_) return false;
  if (get_scene_filename(in_index).empty()) {
    // NONE is the loading scene's forward with nothing reserved; any other index is a mistake.
    TW_CHECK(in_index == index::NONE, std::string(TAG) + ": change_scene : no scene " +
                                          std::to_string(static_cast<int>(in_index)));
    return false;
  }
  is_changing_ = true;
  game_info_mgr::instance().set_is_pause(false);
  if (in_is_init_load_time) loading_start_time_ = real_time();
  if (in_use_loading) show_loading();
  // With a transition running, true means just that the change has begun; a later failure is
  // reported by the routine. If no transition starts, the change happens at once.
  if (in_use_transition_tween && loading_mgr::instance().show_transition_tween(-1.0f)) {
    start_routine(transition_routine(in_index, in_use_loading_scene, loading_mgr::instance().transition_time()));
    return true;
  }
  if (!change_scene_internal(in_index, in_use_loading_scene)) {
    set_error("scene change. index : " + index_name(in_index));
    return false;
  }
  return true;
}

// The load time is not started again, so the minimum covers the loading scene and the target
// together.
bool scene_mgr::change_scene_from_loading() { return change_scene(reserved_scene_index_, false, false, false, false); }

engine::routine scene_mgr::transition_routine(index in_index, bool in_use_loading_scene, float in_time) {
  loading_mgr::instance().show_indicator();
  // Keeps the wait within bounds: a time of 0 waits 0.1 seconds and a time of 5 waits 3.
  co_await engine::wait_seconds{std::clamp(in_time, 0.1f, 3.0f)};
  if (!change_scene_internal(in_index, in_use_loading_scene))
    set_error("scene change. index : " + index_name(in_index));
}

bool scene_mgr::change_scene_internal(index in_index, bool in_use_loading_scene) {
  if (in_index == current_scene_index_) return false;
  const std::string filename = get_scene_filename(in_index);
  if (filename.empty()) return false;
  // A visible transition already covers the screen, so the loading screen is left out.
  if (!loading_mgr::instance().is_transsition_visible()) show_loading();
  loading_mgr::instance().show_indicator();
  reset_obj();
  const std::string loading_name = get_scene_filename(index::LOADING);
  if (in_use_loading_scene && !loading_name.empty()) {
    // The current index stays on the old scene here. Going from LOGIN to GAME, it is still LOGIN
    // while the loading scene runs; the second pass then sets previous to LOGIN and current to
    // GAME.
    reserved_scene_index_ = in_index;
    return load_scene(loading_name);
  }
  game_mgr::instance().gc_collect(true);
  is_changing_ = false;
  reserved_scene_index_ = index::NONE;
  // Both indices are set before the load, so the new scene can read them when it starts.
  prev_scene_index_ = current_scene_index_;
  current_scene_index_ = in_index;
  return load_scene(filename);
}

bool scene_mgr::load_scene(const std::string& in_scene) {
  if (in_scene.empty()) {
    set_error("scene_load. str_scene null");
    return false;
  }
  // A name without a registered scene cannot be carried out: the caller reports it.
  return app().load_scene(in_scene);
}

// Runs before each load, so a change by way of the loading scene calls it twice.
bool scene_mgr::reset_obj() {
  if (auto* sound = ns_sound::sound_mgr::instance()) sound->stop_effect();
  // The features' count-downs stop in their fixed order and the chat pauses its automatic refresh.
  game_event_mgr::instance().dispatch_scene_leave();
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto_timer_stop();
  if (ns_input_checker::esc_input_checker* back_keys = ns_input_checker::esc_input_checker::instance()) {
    back_keys->reset();
  }
  game_info_mgr::instance().set_is_sleep_mode(false);
  return true;
}

bool scene_mgr::show_loading() {
  if (game_info_mgr::instance().is_new_user()) return false;
  // Called before the index moves, so this tests the scene being left: the flag is false when
  // leaving LOGIN.
  return loading_mgr::instance().show_loading(current_scene_index_ != index::LOGIN, 0.0f);
}

bool scene_mgr::set_error(const std::string& in_reason) {
  // The first reason is kept: when load_scene has already reported an error, the caller's own
  // report is dropped.
  if (is_error_) return false;
  is_error_ = true;
  ns_network::session::instance().server_error(in_reason);
  loading_mgr::instance().hide_transition();
  return true;
}

}  // namespace ns_scene
