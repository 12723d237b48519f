// ns_quest::quest_obj: the guide host on a button or list item a quest wants pressed: it shows
// its pointer exactly while the current quest is in progress at a (quest, step) the host serves,
// following the quest refresh and guide refresh events. Hosts on list items pick their entry at
// run time with set_step (NONE where the item serves nothing). Main thread only.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "src/features/quest/quest_enum.h"
#include "src/framework/core/component_custom_callback.h"

namespace engine {
class game_object;
}

namespace ns_quest {

class quest_obj : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_quest.quest_obj";

  bool add_event() override;
  bool remove_event() override;

  // The current quest in progress, at a step this host serves at that quest.
  bool is_proper_step() const;
  // Replaces the step at the first entry of the quest and refreshes the pointer; false when the
  // host does not serve that quest.
  bool set_step(quest_enum::index in_index, quest_enum::step in_step);
  // The pointer shown or taken away as the step fits; true when it was added or removed.
  bool refresh();
  quest_enum::index get_quest_index(int in_position) const;
  quest_enum::step get_quest_step(int in_position) const;
  int get_quest_index_list_index(quest_enum::index in_index) const;
  // The pointer made under the parent (the host itself unless set); false when one is shown.
  bool add_guide();
  // The shown pointer destroyed at once; false when none.
  bool dispose_guide();

  void set_quest_list(std::vector<quest_enum::index> in_indexes, std::vector<quest_enum::step> in_steps);
  void set_parent_transform(engine::game_object* in_parent) { parent_ = in_parent; }
  engine::game_object* game_obj_guide() const { return game_obj_guide_.get(); }

  void onQuestRefresh() { refresh(); }

  // The host on that object, added with one entry (quest, NONE) when the object has none yet.
  static quest_obj* ensure(engine::game_object& in_obj, quest_enum::index in_index);

 protected:
  void awake() override;

 private:
  std::vector<quest_enum::index> quest_index_list_;
  std::vector<quest_enum::step> quest_step_list_;
  engine::ref<engine::game_object> parent_;
  engine::ref<engine::game_object> game_obj_guide_;
};

}  // namespace ns_quest
