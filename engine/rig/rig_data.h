// Skeleton data of the rig stand-in: what a model's skeletal animation file tells the game —
// animations with their lengths and timed events, event definitions, bones with their rest
// positions, slots with their attachments, and skins. Loaded from res/rig/<model>.json and
// shared (immutable) by every instance of the model; a model without a file gets the built-in
// default rig (see make_default).
//
// File shape: {"animations": {"idle": {"length": 1.2, "events": [{"name": "attack", "time":
// 0.4, "int": 1}]}}, "events": {"attack": {"int": 0}}, "bones": [{"name": "root"}, {"name":
// "hit", "parent": "root", "x": 0, "y": 0.9}], "slots": [{"name": "weapon", "bone": "root",
// "attachment": "sword", "attachments": ["sword", "axe"]}], "skins": {"red": {"weapon": "axe"}}}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct rig_event_data {
  std::string name;
  int int_value = 0;
};

struct rig_event_key {
  float time = 0.0f;
  int int_value = 0;
  const rig_event_data* data = nullptr;  // the definition (owned by the same rig_data)
};

struct rig_animation_data {
  std::string name;
  float length = 0.0f;                // seconds
  std::vector<rig_event_key> events;  // sorted by time
};

struct rig_bone_data {
  std::string name;
  int parent = -1;  // index into bones, always before this one
  float x = 0.0f;   // relative to the parent
  float y = 0.0f;
};

struct rig_slot_data {
  std::string name;
  int bone = 0;
  std::string attachment;                // shown at set-up; empty: nothing
  std::vector<std::string> attachments;  // what the slot may show
};

class rig_data {
 public:
  static constexpr const char* TAG = "engine.rig_data";

  // The data of a model: res/rig/<model>.json when it exists and parses, else the default rig
  // under the model's name. Cached per model name.
  static std::shared_ptr<const rig_data> load(std::string_view model);
  // Parses a rig file; null with a message naming the model and the key when it is malformed.
  static std::shared_ptr<rig_data> parse(std::string_view model, std::string_view text, std::string* error = nullptr);
  // The rig of a model without a file: idle 1 s, move 0.8 s, run 0.6 s, attack and attack2
  // 0.6 s with an "attack" event at 0.3 s, skill 1 s and normal 1 s with a "skill" event at
  // 0.5 s, damage 0.3 s, death 1 s; bones root, hit and skill_hit (0, 0.5), bullet1 and
  // skill_bullet1 (0.3, 0.5); no slots.
  static std::shared_ptr<rig_data> make_default(std::string_view model);
  static void clear_cache();
  // Why the last file that load found could not be used ("" when every file parsed); the
  // model then plays the default rig.
  static const std::string& last_error();

  const std::string& name() const { return name_; }
  bool is_default() const { return is_default_; }

  const rig_animation_data* find_animation(std::string_view name) const;
  const rig_event_data* find_event(std::string_view name) const;
  int find_bone(std::string_view name) const;  // index, -1 when absent
  int find_slot(std::string_view name) const;
  // The slot-to-attachment table of a skin, null for an unknown skin.
  const std::map<std::string, std::string, std::less<>>* find_skin(std::string_view name) const;

  const std::vector<rig_animation_data>& animations() const { return animations_; }
  const std::vector<rig_bone_data>& bones() const { return bones_; }
  const std::vector<rig_slot_data>& slots() const { return slots_; }

 private:
  std::string name_;
  bool is_default_ = false;
  std::vector<rig_animation_data> animations_;
  // Event keys point at these definitions, so their addresses must not move.
  std::vector<std::unique_ptr<rig_event_data>> events_;
  std::vector<rig_bone_data> bones_;
  std::vector<rig_slot_data> slots_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> skins_;
};

}  // namespace engine
