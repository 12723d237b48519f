/*
 * Compares the app's frame count with the ready frame, and loads through the clip cache only when
 * the clip is first read after that.
 */
#include "engine/audio/audio_load_request.h"

#include "engine/audio/audio_clips.h"
#include "engine/core/app.h"

namespace engine {

bool audio_load_request::done() const {
  const app* a = app::current();
  return !a || a->frame_count() >= ready_frame_;
}

std::shared_ptr<audio_clip> audio_load_request::clip() const {
  // The flag, not a null clip_, records that the lookup was made, so a failed load is not repeated
  // on later calls.
  if (!resolved_ && done()) {
    resolved_ = true;
    clip_ = audio_clips::load(path_);
  }
  return clip_;
}

}  // namespace engine
