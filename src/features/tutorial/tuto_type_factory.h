// ns_tutorial::tuto_type_factory: makes the script of a tutorial. The game ships no tutorial
// script yet, so it makes none; tests hand the manager a factory of their own.
#pragma once

#include <memory>

#include "src/features/tutorial/tuto_type_abstract.h"

namespace ns_tutorial {

class tuto_type_factory {
 public:
  static constexpr const char* TAG = "tutorial.tuto_type_factory";

  virtual ~tuto_type_factory() = default;
  // The script of in_index; null when the game has none.
  virtual std::unique_ptr<tuto_type_abstract> make(tutorial_enum::index in_index);
};

}  // namespace ns_tutorial
