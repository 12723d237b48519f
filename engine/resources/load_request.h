// The handle of one asynchronous resource load. It reports done from the frame after it was
// made (or at once for an asset already held); the asset is read when done: an object template
// if one is registered at the path, else the text there, else nothing (a missing asset).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/object_template.h"

namespace engine {

class load_request {
 public:
  load_request(std::string path, std::int64_t ready_frame) : path_(std::move(path)), ready_frame_(ready_frame) {}

  const std::string& path() const { return path_; }
  bool done() const;
  // The object template at the path, null while not done or when there is none.
  std::shared_ptr<const object_template> asset() const;
  // The text at the path when no template is there; nullopt while not done or when missing.
  std::optional<std::string> text() const;

 private:
  void resolve() const;

  std::string path_;
  std::int64_t ready_frame_;
  mutable bool resolved_ = false;
  mutable std::shared_ptr<const object_template> asset_;
  mutable std::optional<std::string> text_;
};

}  // namespace engine
