// ns_loader::resource_loader: loads object templates and sound clips from the resource folder by
// path, at once or over later frames, and hands the asset to the caller's completion together
// with the caller's own argument list. A persistent scene component: the first one keeps itself
// and survives scene loads, a later duplicate destroys its object.
// A failed load hides the loading spinner and calls the completion with a null asset, so that a
// caller which marked the path as loading can clear its mark and let a later request retry.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/resources/object_template.h"
#include "src/framework/core/enums.h"

namespace ns_loader {

class resource_loader : public engine::component {
 public:
  static constexpr const char* TAG = "ns_loader.resource_loader";

  // in_item is null when the load failed (asynchronous loads only).
  using complete_callback =
      std::function<void(const std::string& in_path, const std::shared_ptr<const engine::object_template>& in_item,
                         const obj_list& in_obj_list)>;
  using sound_complete_callback = std::function<void(
      const std::string& in_path, const std::shared_ptr<engine::audio_clip>& in_item, const obj_list& in_obj_list)>;

  // The live loader, or null.
  static resource_loader* instance() { return instance_.get(); }

  // Synchronous: calls the completion before answering true; false (spinner hidden) for a null
  // completion, an empty path or nothing at the path.
  bool load_direct(const std::string& in_path, const complete_callback& in_callback, const obj_list& in_obj_list);
  // Asynchronous: true when started; the completion may run before this returns.
  bool load(const std::string& in_path, const complete_callback& in_callback, const obj_list& in_obj_list);
  bool load_sound(const std::string& in_path, const sound_complete_callback& in_callback, const obj_list& in_obj_list);
  // Drops the loaded assets nothing holds any more (sound clips; object templates are code and
  // stay); how many.
  static int unload_unused_assets();
  // Hides the loading spinner; always false.
  bool log_error(const std::string& in_path, const std::string& in_reason);
  void init() {}

 protected:
  void awake() override;

 private:
  engine::routine load_routine(std::string in_path, complete_callback in_callback, obj_list in_obj_list);
  engine::routine load_sound_routine(std::string in_path, sound_complete_callback in_callback, obj_list in_obj_list);

  static inline engine::ref<resource_loader> instance_;
};

}  // namespace ns_loader
