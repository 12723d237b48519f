/*
 * Turns a model's JSON into shared, read-only skeleton data. load looks in a cache by model name,
 * then runs the text resource through parse, and falls back to make_default, so each name gets
 * data. parse gives up at the first fault, returning null with the reason in the error text. It
 * reads the sections in a fixed order because later ones look up names from earlier ones: event
 * definitions before animations, bones before slots, slots before skins. The cache and the last
 * error are static, shared by all callers until clear_cache.
 */
#include "engine/rig/rig_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace engine {

namespace {

using json = nlohmann::json;

std::map<std::string, std::shared_ptr<const rig_data>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const rig_data>, std::less<>> c;
  return c;
}

std::string& load_error() {
  static std::string e;
  return e;
}

// Answers false whether or not a message was wanted; parse pairs it with a comma, as in "return
// fail(...), nullptr", to report and leave in one statement.
bool fail(std::string* error, std::string_view model, const std::string& what) {
  if (error) *error = "rig/" + std::string(model) + ": " + what;
  return false;
}

// A finite, non-negative number at `key` (absent: `fallback`).
bool read_number(const json& obj, const char* key, float fallback, float& out) {
  const auto it = obj.find(key);
  if (it == obj.end()) {
    out = fallback;
    return true;
  }
  // Only type and finiteness are checked here. The sign is the caller's matter: bone x and y may
  // be negative, while length and time are tested after the call.
  if (!it->is_number()) return false;
  out = it->get<float>();
  return std::isfinite(out);
}

}  // namespace

const rig_animation_data* rig_data::find_animation(std::string_view name) const {
  for (const auto& a : animations_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

const rig_event_data* rig_data::find_event(std::string_view name) const {
  for (const auto& e : events_) {
    if (e->name == name) return e.get();
  }
  return nullptr;
}

// parse stores this index as a bone's parent and a slot's bone, so the order of bones_ must not
// change afterwards.
int rig_data::find_bone(std::string_view name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int rig_data::find_slot(std::string_view name) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const std::map<std::string, std::string, std::less<>>* rig_data::find_skin(std::string_view name) const {
  const auto it = skins_.find(name);
  return it == skins_.end() ? nullptr : &it->second;
}

std::shared_ptr<rig_data> rig_data::parse(std::string_view model, std::string_view text, std::string* error) {
  // The last argument turns exceptions off: malformed text gives a discarded value, which the next
  // test catches.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    fail(error, model, "not a JSON object");
    return nullptr;
  }
  auto d = std::make_shared<rig_data>();
  d->name_ = std::string(model);
  try {
    if (const auto ev = root.find("events"); ev != root.end()) {
      if (!ev->is_object()) return fail(error, model, "\"events\" is not an object"), nullptr;
      for (const auto& [name, def] : ev->items()) {
        auto e = std::make_unique<rig_event_data>();
        e->name = name;
        if (def.is_object() && def.contains("int")) {
          if (!def["int"].is_number_integer()) return fail(error, model, "event \"" + name + "\": \"int\" is not an integer"), nullptr;
          e->int_value = def["int"].get<int>();
        }
        d->events_.push_back(std::move(e));
      }
    }
    if (const auto an = root.find("animations"); an != root.end()) {
      if (!an->is_object()) return fail(error, model, "\"animations\" is not an object"), nullptr;
      for (const auto& [name, body] : an->items()) {
        const std::string where = "animation \"" + name + "\"";
        if (!body.is_object()) return fail(error, model, where + " is not an object"), nullptr;
        rig_animation_data a;
        a.name = name;
        if (!read_number(body, "length", 0.0f, a.length) || a.length < 0.0f) {
          return fail(error, model, where + ": \"length\" is not a non-negative number"), nullptr;
        }
        if (const auto keys = body.find("events"); keys != body.end()) {
          if (!keys->is_array()) return fail(error, model, where + ": \"events\" is not a list"), nullptr;
          for (const auto& k : *keys) {
            if (!k.is_object() || !k.contains("name") || !k["name"].is_string()) {
              return fail(error, model, where + ": an event without a name"), nullptr;
            }
            const std::string ename = k["name"].get<std::string>();
            rig_event_key key;
            key.data = d->find_event(ename);
            // An event key must name a definition: the game reads names and values from it.
            if (!key.data) return fail(error, model, where + ": event \"" + ename + "\" is not defined"), nullptr;
            // Both ends are allowed: with length 0.6, times 0 and 0.6 pass and 0.7 fails. The
            // length must therefore be read before the keys.
            if (!read_number(k, "time", 0.0f, key.time) || key.time < 0.0f || key.time > a.length) {
              return fail(error, model, where + ": event \"" + ename + "\" time is outside the animation"), nullptr;
            }
            // The key's own int overrides the definition's: with a definition of 2, a key without
            // int gets 2 and a key with int 5 gets 5.
            key.int_value = key.data->int_value;
            if (k.contains("int")) {
              if (!k["int"].is_number_integer()) return fail(error, model, where + ": event \"" + ename + "\" int is not an integer"), nullptr;
              key.int_value = k["int"].get<int>();
            }
            a.events.push_back(key);
          }
          // rig_state::raise_events stops at the first key past its range, so keys must be in time
          // order; the stable sort keeps keys of equal time in file order.
          std::stable_sort(a.events.begin(), a.events.end(),
                           [](const rig_event_key& x, const rig_event_key& y) { return x.time < y.time; });
        }
        d->animations_.push_back(std::move(a));
      }
    }
    if (const auto bones = root.find("bones"); bones != root.end()) {
      if (!bones->is_array()) return fail(error, model, "\"bones\" is not a list"), nullptr;
      for (const auto& b : *bones) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) return fail(error, model, "a bone without a name"), nullptr;
        rig_bone_data bone;
        bone.name = b["name"].get<std::string>();
        if (d->find_bone(bone.name) >= 0) return fail(error, model, "bone \"" + bone.name + "\" appears twice"), nullptr;
        if (b.contains("parent")) {
          // This bone is not in bones_ yet, so naming itself or a later bone gives -1, just as an
          // unknown name does. Parents thus have lower indices than their children, which rules
          // out cycles and lets rig_skeleton sum positions in one pass.
          bone.parent = b["parent"].is_string() ? d->find_bone(b["parent"].get<std::string>()) : -1;
          if (bone.parent < 0) return fail(error, model, "bone \"" + bone.name + "\": its parent must be an earlier bone"), nullptr;
        }
        if (!read_number(b, "x", 0.0f, bone.x) || !read_number(b, "y", 0.0f, bone.y)) {
          return fail(error, model, "bone \"" + bone.name + "\": x and y must be numbers"), nullptr;
        }
        d->bones_.push_back(std::move(bone));
      }
    }
    // Guarantees at least one bone, so a slot's default bone index 0 is valid. It comes before the
    // slots so that they can name "root".
    if (d->bones_.empty()) d->bones_.push_back(rig_bone_data{"root", -1, 0.0f, 0.0f});
    if (const auto slots = root.find("slots"); slots != root.end()) {
      if (!slots->is_array()) return fail(error, model, "\"slots\" is not a list"), nullptr;
      for (const auto& s : *slots) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return fail(error, model, "a slot without a name"), nullptr;
        rig_slot_data slot;
        slot.name = s["name"].get<std::string>();
        const std::string where = "slot \"" + slot.name + "\"";
        if (s.contains("bone")) {
          slot.bone = s["bone"].is_string() ? d->find_bone(s["bone"].get<std::string>()) : -1;
          if (slot.bone < 0) return fail(error, model, where + ": unknown bone"), nullptr;
        }
        // These conversions are not tested first: a wrong type throws, and the catch below turns
        // that into the error message.
        if (s.contains("attachments")) slot.attachments = s["attachments"].get<std::vector<std::string>>();
        if (s.contains("attachment")) slot.attachment = s["attachment"].get<std::string>();
        // The set-up attachment must be one the slot may show, or set_attachment could not return
        // to it: "sword" with the list ["axe"] gives ["axe", "sword"].
        if (!slot.attachment.empty() &&
            std::find(slot.attachments.begin(), slot.attachments.end(), slot.attachment) == slot.attachments.end()) {
          slot.attachments.push_back(slot.attachment);
        }
        d->slots_.push_back(std::move(slot));
      }
    }
    if (const auto skins = root.find("skins"); skins != root.end()) {
      if (!skins->is_object()) return fail(error, model, "\"skins\" is not an object"), nullptr;
      for (const auto& [name, table] : skins->items()) {
        auto& out = d->skins_[name];
        for (const auto& [slot, attachment] : table.items()) {
          const int si = d->find_slot(slot);
          if (si < 0) return fail(error, model, "skin \"" + name + "\": unknown slot \"" + slot + "\""), nullptr;
          const std::string att = attachment.get<std::string>();
          auto& list = d->slots_[static_cast<std::size_t>(si)].attachments;
          // A skin may bring an attachment the slot did not list; adding it lets set_attachment
          // show it too. An empty name stays out of the list but is kept in the skin, where it
          // empties the slot.
          if (!att.empty() && std::find(list.begin(), list.end(), att) == list.end()) list.push_back(att);
          out[slot] = att;
        }
      }
    }
    // Leaves a "default" skin from the file alone; otherwise adds an empty table, with which
    // set_skin puts each slot back to its set-up attachment.
    d->skins_.try_emplace("default");
  } catch (const json::exception& e) {
    // Wrong value types inside otherwise valid JSON.
    fail(error, model, e.what());
    return nullptr;
  }
  return d;
}

std::shared_ptr<rig_data> rig_data::make_default(std::string_view model) {
  // The parsed result is used below without a null test, so this text must keep to parse's rules
  // when edited, such as defining each event that a key names.
  static constexpr std::string_view text = R"({
    "events": {"attack": {}, "skill": {}},
    "animations": {
      "idle": {"length": 1.0},
      "move": {"length": 0.8},
      "run": {"length": 0.6},
      "attack": {"length": 0.6, "events": [{"name": "attack", "time": 0.3}]},
      "attack2": {"length": 0.6, "events": [{"name": "attack", "time": 0.3}]},
      "skill": {"length": 1.0, "events": [{"name": "skill", "time": 0.5}]},
      "normal": {"length": 1.0, "events": [{"name": "skill", "time": 0.5}]},
      "damage": {"length": 0.3},
      "death": {"length": 1.0}
    },
    "bones": [
      {"name": "root"},
      {"name": "hit", "parent": "root", "y": 0.5},
      {"name": "skill_hit", "parent": "root", "y": 0.5},
      {"name": "bullet1", "parent": "root", "x": 0.3, "y": 0.5},
      {"name": "skill_bullet1", "parent": "root", "x": 0.3, "y": 0.5}
    ]
  })";
  auto d = parse(model, text);
  d->is_default_ = true;
  return d;
}

std::shared_ptr<const rig_data> rig_data::load(std::string_view model) {
  auto& c = cache();
  if (const auto it = c.find(model); it != c.end()) return it->second;
  std::shared_ptr<const rig_data> d;
  if (!model.empty()) {
    // Only a file that was found reaches parse, so a model without one leaves last_error as it
    // was.
    if (const auto text = resources::load_text("rig/" + std::string(model))) d = parse(model, *text, &load_error());
  }
  if (!d) d = make_default(model);
  // Default rigs are cached too, so a missing or malformed file is not tried again until
  // clear_cache.
  c.emplace(std::string(model), d);
  return d;
}

void rig_data::clear_cache() {
  // Rigs still holding the data keep it alive through their shared pointers; later loads read the
  // files afresh.
  cache().clear();
  load_error().clear();
}

const std::string& rig_data::last_error() { return load_error(); }

}  // namespace engine
