// Loads sound clips from the resource folder by path without extension ("sound/bgm/x"):
// <root>/<path>.wav (a RIFF/WAVE file; its length comes from its header), else a clip
// description among the text resources ({"length": seconds}). Loaded clips are held by path
// until unloaded, so a second load of the same path answers the same clip (an asynchronous one
// at once). Unsafe paths and anything unreadable load nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_load_request.h"

namespace engine {

class audio_clips {
 public:
  static constexpr const char* TAG = "engine.audio_clips";

  // The clip at the path, or null.
  static std::shared_ptr<audio_clip> load(std::string_view path);
  // Null only when the path is empty or unsafe (no request could be made).
  static std::shared_ptr<audio_load_request> load_async(std::string_view path);
  static bool held(std::string_view path);
  // Forgets a held clip and marks it unloaded (sources stop playing it). False when the clip
  // is null or was unloaded before.
  static bool unload(const std::shared_ptr<audio_clip>& clip);
  // Forgets (and marks unloaded) every held clip that nothing outside the cache holds; how many.
  static int unload_unused();
  // Forgets every held clip.
  static void reset();

  // The length of a RIFF/WAVE image in seconds; negative when it is not one.
  static float wav_length(std::string_view bytes);
};

}  // namespace engine
