/*
 * Takes a template's name from its path: "ui/row" gives "row", and "row" stays "row".
 */
#include "engine/resources/object_template.h"

namespace engine {

std::string object_template::name() const {
  const auto slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
