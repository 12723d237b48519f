/*
 * Feeds the configured effect clips to the sound manager and answers lookups by position. load()
 * sets did_load_ before adding anything, so there is one pass at most. Since add_effect() refuses
 * while the manager has no effect source, set_items() and the manager's set_sources() must both
 * come first.
 */
#include "src/services/app/sound/sound_loader.h"

#include "engine/core/game_object.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_sound {

void sound_loader::awake() {
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
}

void sound_loader::start() {
  util_mgr::instance().check_null(TAG, &effect_type_items_, "effect_type_items");
  util_mgr::instance().check_null(TAG, &effect_items_, "effect_items");
}

bool sound_loader::load() {
  auto* mgr = sound_mgr::instance();
  if (did_load_ || !mgr) return false;
  did_load_ = true;
  for (std::size_t i = 0; i < effect_type_items_.size(); ++i) {
    const auto type = effect_type_items_[i];
    // Lists of unequal length are cut to the shorter: with 5 types and 3 clips, positions 3 and 4
    // are skipped.
    if (type == sound_enum::effect_type::NONE || i >= effect_items_.size() || !effect_items_[i]) continue;
    mgr->add_effect(type, effect_items_[i]);  // a type listed twice keeps its first clip
  }
  return true;
}

std::shared_ptr<engine::audio_clip> sound_loader::get_effect_item(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(effect_items_.size())) return nullptr;
  return effect_items_[static_cast<std::size_t>(in_index)];
}

}  // namespace ns_sound
