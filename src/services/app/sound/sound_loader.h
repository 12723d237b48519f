// ns_sound::sound_loader: the effect clips set by its builder (two parallel lists: the clip at
// position i belongs to the type at position i), registered with the sound manager once.
// Persistent scene component (first keeps itself, a later duplicate destroys its object).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/services/app/sound/sound_enum.h"

namespace ns_sound {

class sound_loader : public engine::component {
 public:
  static constexpr const char* TAG = "ns_sound.sound_loader";

  static sound_loader* instance() { return instance_.get(); }

  void set_items(std::vector<sound_enum::effect_type> in_types,
                 std::vector<std::shared_ptr<engine::audio_clip>> in_clips) {
    effect_type_items_ = std::move(in_types);
    effect_items_ = std::move(in_clips);
  }
  // Registers the clips once; false when it ran before or there is no sound manager.
  bool load();
  // Null for a position outside the list.
  std::shared_ptr<engine::audio_clip> get_effect_item(int in_index) const;
  bool did_load() const { return did_load_; }

 protected:
  void awake() override;
  void start() override;

 private:
  std::vector<sound_enum::effect_type> effect_type_items_;
  std::vector<std::shared_ptr<engine::audio_clip>> effect_items_;
  bool did_load_ = false;
  static inline engine::ref<sound_loader> instance_;
};

}  // namespace ns_sound
