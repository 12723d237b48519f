// ns_scene_ingame::scene_with_brain<Base, Brain, Bridge>: what a battle scene whose brain is of its
// own class gives its states and views: the brain and its game data as their own classes, the
// state changes forwarded to the brain, and the timed hop through the BRIDGE state. Base is the
// scene's base (scene_ingame_abstract or a class derived from it), Brain the brain the scene makes
// in init_internal, Bridge the scene's BRIDGE state (set_time, set_next_state,
// set_use_origin_time). The sources that arm the bridge or ask for the game data see those classes
// whole.
#pragma once

#include <memory>

namespace ns_scene_ingame {

template <class Base, class Brain, class Bridge>
class scene_with_brain : public Base {
 public:
  using state_type = typename Brain::state_type;
  using state_ptr = typename Brain::state_ptr;

  // The scene's brain; null before init_internal made it.
  Brain* brain_concrete() const { return dynamic_cast<Brain*>(this->brain_.get()); }
  auto* game_data_concrete() const {
    const Brain* b = brain_concrete();
    return b ? b->game_data_concrete() : nullptr;
  }
  bool change_state(state_type in_type, state_type in_check_current_type) const {
    const Brain* b = brain_concrete();
    return b && b->change_state(in_type, in_check_current_type);
  }
  state_ptr get_state(state_type in_type) const {
    const Brain* b = brain_concrete();
    return b ? b->get_state(in_type) : nullptr;
  }
  // Arms BRIDGE with the three values and changes to it; false without the brain or the state.
  bool set_bridge_state(state_type in_next_type, float in_time, bool in_use_origin_time) const {
    auto bridge = std::dynamic_pointer_cast<Bridge>(get_state(state_type::BRIDGE));
    if (!bridge) return false;
    bridge->set_time(in_time);
    bridge->set_next_state(in_next_type);
    bridge->set_use_origin_time(in_use_origin_time);
    return change_state(state_type::BRIDGE, state_type::NONE);
  }

 protected:
  scene_with_brain() = default;
};

}  // namespace ns_scene_ingame
