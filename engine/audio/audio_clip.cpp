/*
 * Builds shared clips from a name and a length, settling the length at construction so that timing
 * code meets a finite, non-negative number.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

namespace engine {

audio_clip::audio_clip(std::string name, float length_seconds)
    : name_(std::move(name)), length_(std::isfinite(length_seconds) && length_seconds > 0.0f ? length_seconds : 0.0f) {}

std::shared_ptr<audio_clip> audio_clip::create(std::string name, float length_seconds) {
  return std::make_shared<audio_clip>(std::move(name), length_seconds);
}

}  // namespace engine
