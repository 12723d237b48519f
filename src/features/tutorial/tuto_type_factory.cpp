/*
 * Holds the default factory, which answers null for every index.
 */
#include "src/features/tutorial/tuto_type_factory.h"

namespace ns_tutorial {

std::unique_ptr<tuto_type_abstract> tuto_type_factory::make(tutorial_enum::index) { return nullptr; }

}  // namespace ns_tutorial
