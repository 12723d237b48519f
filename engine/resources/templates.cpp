/*
 * Registers object builders by path and makes objects from them. instantiate() by path goes
 * through load(), which also marks the path as held, and resources::load_async reads that mark to
 * skip its one-frame wait. Each made root carries a template_instance holding a shared pointer to
 * its template, which is how origin_of() and clone() find it.
 */
#include "engine/resources/templates.h"

#include <map>
#include <set>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_instance.h"

namespace engine {

namespace {

struct template_state {
  std::map<std::string, std::shared_ptr<const object_template>, std::less<>> items;
  std::set<std::string, std::less<>> held;
};

template_state& state() {
  static template_state s;
  return s;
}

}  // namespace

bool templates::add(std::string_view path, object_template::builder b, bool active) {
  if (!resources::is_safe_path(path) || !b) return false;
  // Replacing a path affects later loads only: objects already made keep the template they came
  // from, and clone() goes on using it.
  state().items.insert_or_assign(std::string(path),
                                 std::make_shared<const object_template>(std::string(path), std::move(b), active));
  return true;
}

bool templates::remove(std::string_view path) {
  auto it = state().items.find(path);
  if (it == state().items.end()) return false;
  state().items.erase(it);
  // Forgetting the mark means a template added again at this path waits a frame in load_async
  // until it is next loaded.
  if (auto h = state().held.find(path); h != state().held.end()) state().held.erase(h);
  return true;
}

bool templates::contains(std::string_view path) { return state().items.find(path) != state().items.end(); }

std::shared_ptr<const object_template> templates::load(std::string_view path) {
  auto it = state().items.find(path);
  if (it == state().items.end()) return nullptr;
  state().held.emplace(path);
  return it->second;
}

bool templates::held(std::string_view path) { return state().held.find(path) != state().held.end(); }

game_object* templates::instantiate(const std::shared_ptr<const object_template>& tpl, game_object* parent) {
  // Nothing is made without a running app or under a parent that is no longer alive.
  if (!tpl || !app::current()) return nullptr;
  if (parent && !parent->alive()) return nullptr;
  game_object* root = game_object::create(tpl->name(), parent);
  // Built inactive: components wake only once every reference is wired, parents first.
  root->set_active(false);
  root->add_component<template_instance>(tpl);
  if (tpl->build()) tpl->build()(*root);
  // The builder may have destroyed the root, so it is activated only if still alive. Activation
  // wakes components that may destroy it too, hence the second check before it is returned.
  if (root->alive()) root->set_active(tpl->active());
  return root->alive() ? root : nullptr;
}

game_object* templates::instantiate(std::string_view path, game_object* parent) {
  // An unknown path loads as null, which the other overload answers with null.
  return instantiate(load(path), parent);
}

std::shared_ptr<const object_template> templates::origin_of(const game_object& obj) {
  const auto* mark = obj.alive() ? obj.get_component<template_instance>() : nullptr;
  return mark ? mark->origin() : nullptr;
}

game_object* templates::clone(const game_object& obj, game_object* parent) {
  // Runs the builder again instead of copying obj. An object without the mark has no origin and
  // gives null.
  return instantiate(origin_of(obj), parent);
}

std::vector<std::string> templates::paths() {
  std::vector<std::string> out;
  // The map is ordered, so the paths come out sorted.
  for (const auto& [p, t] : state().items) out.push_back(p);
  return out;
}

// Objects already made share ownership of their templates, so they can still be cloned afterwards.
void templates::clear() {
  state().items.clear();
  state().held.clear();
}

}  // namespace engine
