// A sound clip: its name (the resource path it came from, or the name an object template gave
// it) and its length in seconds. Headless, a clip carries no samples; what the game relies on
// is that it exists and how long a play of it lasts. Shared by the sources that play it;
// unloading marks it so that sources drop it.
#pragma once

#include <memory>
#include <string>

namespace engine {

class audio_clip {
 public:
  static constexpr const char* TAG = "engine.audio_clip";

  // A clip made in code (object templates set effect clips this way). A negative or
  // non-finite length counts as 0.
  static std::shared_ptr<audio_clip> create(std::string name, float length_seconds);

  audio_clip(std::string name, float length_seconds);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loaded() const { return loaded_; }

 private:
  friend class audio_clips;
  std::string name_;
  float length_ = 0.0f;
  bool loaded_ = true;
};

}  // namespace engine
