// ns_scene::scene_mgr: the one way from one scene to another. Holds the scene table, the current
// and previous scene, and runs a change as a guarded sequence: leave the pause, optionally fade
// the transition image in, show the loading panel and spinner, stop what belongs to the scene
// being left, optionally pass through the "loading" scene (which forwards one frame later and
// stops once more), then load the target. A failed change reports once and blocks every change
// until reset_scene. Persistent scene component (first keeps itself, a later duplicate destroys
// its object); its routines run on it, so the scene being replaced cannot cut a change off.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/services/app/scene/scene_info.h"
#include "src/services/app/scene/scene_namer.h"
#include "src/services/app/scene/util_scene_info.h"
#include "src/services/game/scene_enum.h"

namespace ns_scene {

class scene_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene.scene_mgr";
  static constexpr float MIN_LOADING_TIME = 1.5f;

  using index = scene_enum::index;
  using type = scene_enum::type;

  static scene_mgr* instance() { return instance_.get(); }

  bool change_scene(index in_index, bool in_use_loading_scene, bool in_use_transition_tween, bool in_is_init_load_time,
                    bool in_use_loading);
  // Called by the loading scene: the reserved target, directly, without fade or timer restart.
  bool change_scene_from_loading();
  bool reset_scene(index in_type);
  void init();

  std::shared_ptr<scene_info> get_scene_info(index in_index) const;
  type get_scene_type(index in_index) const;
  std::string get_scene_filename(index in_index) const;
  bool is_battle_scene(index in_index) const;
  bool is_pvp_scene(index in_index) const { return get_scene_type(in_index) == type::PVP; }
  bool is_dungeon(index in_index) const { return get_scene_type(in_index) == type::DUNGEON; }
  bool is_raid(index in_index) const { return get_scene_type(in_index) == type::RAID; }
  bool is_story_scene(index in_index) const { return get_scene_type(in_index) == type::STORY; }
  // The scene's name: the campaign's text for GAME, the namer of its kind for the dungeon, PvP
  // and raid scenes (a kind without a namer is a programmer's mistake: an error line and ""),
  // "" for every other scene.
  std::string str_name(index in_index) const;
  // The namers of the dungeon, PvP and raid scenes (for the process: every scene manager uses
  // them). A later namer of a kind replaces an earlier one; a namer of another kind is refused
  // with an error line.
  static void install_namers(const std::vector<scene_namer>& in_namers);
  // Whether scenes of that kind have the namer their folder registered.
  static bool has_namer(type in_type) {
    const auto t = static_cast<std::size_t>(in_type);
    return t < namers_.size() && static_cast<bool>(namers_[t]);
  }

  index current_scene_index() const { return current_scene_index_; }
  index current_origin_scene_index() const { return current_scene_index_; }
  index prev_scene_index() const { return prev_scene_index_; }
  index reserved_scene_index() const { return reserved_scene_index_; }
  const std::vector<index>& battle_scene_index_list() const { return battle_scene_index_list_; }
  bool is_changing() const { return is_changing_; }
  bool is_error() const { return is_error_; }
  index current_battle_scene_index() const;
  bool is_current_scene_battle() const { return is_battle_scene(current_scene_index_); }
  bool is_current_scene_pvp() const { return is_pvp_scene(current_scene_index_); }
  bool is_current_scene_dungeon() const { return is_dungeon(current_scene_index_); }
  bool is_current_scene_story() const { return is_story_scene(current_scene_index_); }
  bool is_current_scene_raid() const { return is_raid(current_scene_index_); }
  bool is_current_scene_login() const { return current_scene_index_ == index::LOGIN; }
  // Seconds left of the minimum loading time (negative once passed); clears the loading timer.
  float wait_delay();
  float loading_start_time() const { return loading_start_time_; }

  // The enum member name of a scene index ("GAME"), "" outside the enum.
  static std::string index_name(index in_index);

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  bool change_scene_internal(index in_index, bool in_use_loading_scene);
  bool reset_obj();
  bool show_loading();
  bool set_error(const std::string& in_reason);
  engine::routine transition_routine(index in_index, bool in_use_loading_scene, float in_time);
  bool load_scene(const std::string& in_scene);
  float real_time() const;

  index current_scene_index_ = index::NONE;
  index prev_scene_index_ = index::NONE;
  index reserved_scene_index_ = index::NONE;
  std::vector<index> battle_scene_index_list_;
  util_scene_info util_scene_info_;
  bool is_error_ = false;
  float loading_start_time_ = 0.0f;
  bool is_changing_ = false;

  static inline engine::ref<scene_mgr> instance_;
  // Indexed by scene_enum::type; only DUNGEON, PVP and RAID are ever set.
  static inline std::array<std::function<std::string(index)>, static_cast<std::size_t>(type::END)> namers_;
};

}  // namespace ns_scene
