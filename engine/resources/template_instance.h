// Marks the root of an object made from a template with the template it came from, so that a
// screen can make another one like it (templates::clone), as list views do with their row
// templates. State changed after the object was made is not part of the template.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/resources/object_template.h"

namespace engine {

class template_instance : public component {
 public:
  explicit template_instance(std::shared_ptr<const object_template> t) : template_(std::move(t)) {}
  const std::shared_ptr<const object_template>& origin() const { return template_; }

 private:
  std::shared_ptr<const object_template> template_;
};

}  // namespace engine
