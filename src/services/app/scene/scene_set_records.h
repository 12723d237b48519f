// ns_scene::convert_scene_sets<Out>: the saved record of a per-scene set store (scenes -> numbered
// sets with a current set) in another form of it, as a record whose set members changed type
// reads the form an earlier version wrote: the same scenes, sets and current sets, each set
// converted by in_convert (the set as read -> the set as the record holds it now).
#pragma once

#include <memory>
#include <utility>

namespace ns_scene {

template <class Out, class In, class Convert>
Out convert_scene_sets(const In& in_from, Convert in_convert) {
  using sets_record = typename decltype(Out::items)::value_type::element_type;
  using set_record = typename decltype(sets_record::items)::value_type::element_type;
  Out out;
  for (const auto scene : in_from.items.index_list()) {
    const auto from_sets = in_from.items.get_item(scene);
    if (!from_sets) continue;
    auto sets = std::make_shared<sets_record>();
    sets->current_set_index = from_sets->current_set_index;
    for (const auto set : from_sets->items.index_list()) {
      if (const auto from_set = from_sets->items.get_item(set)) {
        sets->items.add(set, std::make_shared<set_record>(in_convert(*from_set)));
      }
    }
    out.items.add(scene, std::move(sets));
  }
  return out;
}

}  // namespace ns_scene
