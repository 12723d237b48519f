#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

long long rebuilds = 0;

struct pending_state {
  std::vector<ref<rect_transform>> marked;
  bool scheduled = false;
};

pending_state& pending() {
  static pending_state p;
  return p;
}

layout_group* group_of(const game_object& o) {
  layout_group* first = o.get_component<layout_group>();
  if (!first || first->is_active_and_enabled()) return first;
  for (layout_group* g : o.get_components<layout_group>()) {
    if (g->is_active_and_enabled()) return g;
  }
  return nullptr;
}

void flush(engine::app&) {
  auto& p = pending();
  auto marked = std::move(p.marked);
  p.marked.clear();
  p.scheduled = false;
  for (auto& r : marked) {
    if (rect_transform* rt = r.get()) layout_rebuilder::force_rebuild_layout_immediate(*rt);
  }
}

}  // namespace

vec2 layout_rebuilder::preferred_size(rect_transform& child) {
  game_object& o = child.game_obj();
  vec2 pref = child.size();
  if (layout_group* g = group_of(o)) {
    pref = g->preferred_size();
  } else if (auto* t = o.get_component<text>(); t && t->is_active_and_enabled()) {
    pref = {t->preferred_width(), t->preferred_height()};
  } else if (auto* i = o.get_component<image>();
             i && i->is_active_and_enabled() && i->get_sprite() && i->type() != image_type::sliced) {
    pref = i->get_sprite()->size();  // a picture wants its own pixel size
  }
  if (auto* le = o.get_component<layout_element>(); le && le->is_active_and_enabled()) {
    if (le->preferred_width >= 0.0f) pref.x = le->preferred_width;
    if (le->preferred_height >= 0.0f) pref.y = le->preferred_height;
    if (le->min_width >= 0.0f) pref.x = std::max(pref.x, le->min_width);
    if (le->min_height >= 0.0f) pref.y = std::max(pref.y, le->min_height);
  }
  return pref;
}

// Lays out the subtree of rt where something changed since its last layout, children first;
// answers whether its parent's layout must run again (something in it changed, or it moved).
// An object is laid out again when its own inputs changed (its transform's mark: children,
// activity, components, rectangle, text or sprite; the settings of its size fitter, layout
// group or layout element; its size, which a parent that resizes changes without touching it)
// or anything below it did, since its size and its group's placing read its children.
// Otherwise laying it out again would set exactly what it holds: every value a layout writes
// marks the object it changes.
bool layout_rebuilder::rebuild_tree(rect_transform& rt, vec2 in_parent_size) {
  game_object& o = rt.game_obj();
  content_size_fitter* f = o.get_component<content_size_fitter>();
  if (f && !f->is_active_and_enabled()) f = nullptr;
  layout_group* g = group_of(o);
  layout_element* le = o.get_component<layout_element>();
  const bool moved = rt.transform().take_move();
  bool changed = rt.transform().take_change();
  if (f && f->settings_changed()) changed = true;
  if (g && g->settings_changed()) changed = true;
  if (le && le->settings_changed()) changed = true;
  const vec2 size = rt.rect_for_parent_size(in_parent_size).size();
  if (!rt.laid_out_ || rt.laid_out_size_ != size) changed = true;
  for (engine::transform* t : rt.transform().children()) {
    game_object& c = t->game_obj();
    if (!c.alive() || !c.active_self()) continue;
    if (auto* crt = c.get_component<rect_transform>()) changed = rebuild_tree(*crt, size) || changed;
  }
  if (changed) {
    if (f) {
      const vec2 pref = layout_rebuilder::preferred_size(rt);
      if (f->horizontal_fit != fit_mode::unconstrained) rt.set_size_with_current_anchors(axis::horizontal, pref.x);
      if (f->vertical_fit != fit_mode::unconstrained) rt.set_size_with_current_anchors(axis::vertical, pref.y);
    }
    if (g) g->set_layout();
  }
  rt.laid_out_size_ = rt.rect_for_parent_size(in_parent_size).size();
  rt.laid_out_ = true;
  return changed || moved;
}

void layout_rebuilder::force_rebuild_layout_immediate(rect_transform& root) {
  if (!root.alive()) return;
  ++rebuilds;
  const rect_transform* parent = root.parent_rect();
  const vec2 parent_size = parent ? parent->size() : vec2{};
  // Second pass: children that the first pass resized lay out their own children again (when
  // the first found nothing changed, it wrote nothing either).
  if (rebuild_tree(root, parent_size)) rebuild_tree(root, parent_size);
}

void layout_rebuilder::mark_layout_for_rebuild(rect_transform& root) {
  auto& p = pending();
  // Marks left by a finished app (its objects are gone) are stale, and so is its system.
  if (std::any_of(p.marked.begin(), p.marked.end(), [](const ref<rect_transform>& r) { return !r; })) {
    std::erase_if(p.marked, [](const ref<rect_transform>& r) { return !r; });
    if (p.marked.empty()) p.scheduled = false;
  }
  for (const auto& r : p.marked) {
    if (r.get() == &root) return;
  }
  p.marked.emplace_back(&root);
  if (!p.scheduled) {
    p.scheduled = true;
    auto id = std::make_shared<int>(0);
    // One-shot: the system takes itself out after its flush.
    *id = root.app().add_system(frame_phase::late_update, [id](engine::app& ap) {
      flush(ap);
      ap.remove_system(*id);
    });
  }
}

long long layout_rebuilder::rebuild_count() { return rebuilds; }

}  // namespace engine::ui
