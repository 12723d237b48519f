// ns_team::util_make_reserved_abstract: a side's queue filler: appends the make records of the
// units the side starts with in the current battle scene to its container's queue, in the order
// they are to appear; true when its essential unit was queued. Owned by its team container.
#pragma once

namespace ns_team {

class team_abstract;

class util_make_reserved_abstract {
 public:
  virtual ~util_make_reserved_abstract() = default;
  virtual bool make(team_abstract* in_team) = 0;
};

}  // namespace ns_team
