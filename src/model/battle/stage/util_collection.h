// ns_stage::util_collection: the collection card a stage clear may drop and how many, counted in
// laps of twelve chapters (chapters 1 to 12 are lap 1): the card is the chapter's place in its
// lap, amount and probability follow the row's block rule over laps (util_drop_block). A row
// whose block size is below 1 counts as no row. Stateless; owned by stage_mgr.
#pragma once

namespace ns_stage {

class util_collection {
 public:
  static constexpr const char* TAG = "ns_stage.util_collection";

  // The collection's index (collection_enum::index COLLECTION_0 .. COLLECTION_11) = (ch - 1)
  // mod 12; -1 (NONE) for an argument below 1.
  int get_index(int in_lv, int in_chapter) const;
  // -1 for an argument below 1 or no row.
  int get_value(int in_lv, int in_chapter) const;
  // 0 for an argument below 1 or no row.
  float get_prob(int in_lv, int in_chapter) const;
  // ceiling(ch / 12).
  static int get_lap(int in_chapter);
};

}  // namespace ns_stage
