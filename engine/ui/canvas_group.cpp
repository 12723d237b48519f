/*
 * Resolves the group settings that apply to an object by walking from it to the root. The three
 * queries share one walker and differ only in the callback, which returns false to end the walk
 * early.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine::ui {

namespace {
template <class F>
void walk_groups(const game_object& obj, F&& f) {
  // The object's own groups count too. A disabled group is skipped entirely, so its
  // ignore_parent_groups has no effect.
  for (const game_object* o = &obj; o; o = o->parent()) {
    for (canvas_group* g : o->get_components<canvas_group>()) {
      if (!g->is_active_and_enabled()) continue;
      if (!f(*g)) return;
      if (g->ignore_parent_groups()) return;
    }
  }
}
}  // namespace

bool canvas_group::allows_raycasts(const game_object& obj) {
  bool ok = true;
  // The assignment's value is also the callback's result, so the first blocking group settles the
  // answer.
  walk_groups(obj, [&ok](const canvas_group& g) { return ok = g.blocks_raycasts(); });
  return ok;
}

bool canvas_group::allows_interaction(const game_object& obj) {
  bool ok = true;
  walk_groups(obj, [&ok](const canvas_group& g) { return ok = g.interactable(); });
  return ok;
}

float canvas_group::combined_alpha(const game_object& obj) {
  float a = 1.0f;
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  walk_groups(obj, [&a](const canvas_group& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

}  // namespace engine::ui
