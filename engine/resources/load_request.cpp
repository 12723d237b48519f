/*
 * Resolves a load lazily: asset() and text() both go through resolve(), which does nothing until
 * done() and then looks the path up once.
 */
#include "engine/resources/load_request.h"

#include "engine/core/app.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"

namespace engine {

bool load_request::done() const {
  const app* a = app::current();
  // Without an app there are no frames to wait for.
  return !a || a->frame_count() >= ready_frame_;
}

void load_request::resolve() const {
  if (resolved_ || !done()) return;
  // Set before the lookup, so a missing asset stays missing for this request.
  resolved_ = true;
  asset_ = templates::load(path_);
  if (!asset_) text_ = resources::load_text(path_);
}

std::shared_ptr<const object_template> load_request::asset() const {
  resolve();
  return asset_;
}

std::optional<std::string> load_request::text() const {
  resolve();
  return text_;
}

}  // namespace engine
