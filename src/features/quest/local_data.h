// ns_quest::local_data: the quest table "data/quest", rows keyed by their position (row k
// describes quest k). Loaded with the other tables by the game manager, which also has it rebuild
// its titles after a language change. Lazy process-wide singleton, main thread only.
#pragma once

#include "src/features/quest/json_data.h"
#include "src/features/quest/quest_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_quest {

class local_data : public local_json_data::local_data_abstract<quest_data, json_data> {
 public:
  static constexpr const char* TAG = "ns_quest.local_data";

  static local_data& instance();

  // Null for a null record.
  data_ptr make_data(const json_ptr& in_data) override;
  // Every row's title rebuilt; true when the table has rows.
  bool reset_str();

 private:
  local_data() : local_data_abstract("quest data", "data/quest") {}
};

}  // namespace ns_quest
