// The handle of one asynchronous clip load: done from the frame after it was made (at once for
// a clip already held); the clip is read when done, null when nothing loadable is at the path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

class audio_load_request {
 public:
  audio_load_request(std::string path, std::int64_t ready_frame) : path_(std::move(path)), ready_frame_(ready_frame) {}

  const std::string& path() const { return path_; }
  bool done() const;
  // The clip once done; null while loading or when the path holds no clip.
  std::shared_ptr<audio_clip> clip() const;

 private:
  std::string path_;
  std::int64_t ready_frame_;
  mutable bool resolved_ = false;
  mutable std::shared_ptr<audio_clip> clip_;
};

}  // namespace engine
