/*
 * Drives the rig's advance from the graphic's update, passing the app.
 */
#include "engine/rig/rig_graphic.h"

#include "engine/core/app.h"

namespace engine {

void rig_graphic::update() { rig_.advance(app()); }

}  // namespace engine
