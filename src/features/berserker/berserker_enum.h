// ns_berserker::berserker_enum: the berserker forms the hero can take, and the full gauge that
// starts a form in battle. DEFAULT is the form every player owns from the start.
#pragma once

namespace ns_berserker {

class berserker_enum {
 public:
  enum class index : int {
    NONE = -1,
    DEFAULT = 0,
    SLIME = 1,
    MELISA = 2,
    ASMO = 3,
    MOLOCH = 4,
    DEUS = 5,
    END = 6,
  };

  static constexpr int BERSERKER_GAUGE_MAX = 10000;
};

}  // namespace ns_berserker
