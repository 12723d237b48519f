// persistent_objects: makes the set of objects that the first scene carries and that live for
// the whole process: the frame clock and timer, the scene manager, the sound manager and loader,
// the resource and shader loaders, the material manager, the loading canvas, the UI event
// system (the pointer's way to every scene's buttons), the back-key stack and the three packet
// clients, each on its own root object, wired as their builder data says. Every one keeps the first instance, so building
// the set again (a second first scene) leaves the first set in place.
#pragma once

namespace engine {
class app;
}

class persistent_objects {
 public:
  static constexpr const char* TAG = "persistent_objects";
  // Name of the skeletal sprite shader the shader loader holds.
  static constexpr const char* SHADER_SKELETON_SPRITE = "skeleton/sprite";

  // Needs a running app.
  static void build();
};
