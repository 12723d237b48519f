// ns_grow_pass::util_take: the growth passes' takes, behind grow_pass_mgr: one reward tapped on
// the pass screen, or everything claimable on one track at once. The passes are sold for money,
// which this build has no store interface to take: a premium tap without the pass goes to the
// shop's product tap, which shows "SHOP_NOT_AVAILABLE" and grants nothing. No state of its own;
// main thread only.
#pragma once

#include "src/features/grow_pass/grow_pass_data.h"
#include "src/features/grow_pass/grow_pass_enum.h"

namespace ns_grow_pass {

class util_take {
 public:
  static constexpr const char* TAG = "ns_grow_pass.util_take";

  // One reward: false for a null step; a premium take without the track's pass hands the pass
  // product to the shop's product tap and claims nothing; a refused claim shows the generic error
  // notice. A claim made: its toast, a save and an upload, the refresh of its track and the
  // level-up sound.
  bool take(const grow_pass_data* in_step, bool in_is_premium) const;
  // Every claimable reward of a track, premium before free for each step, in file order: one
  // save, one upload, one refresh of the track, one result popup of the merged rewards and one
  // sound. NONE shows the generic error notice; without steps false quietly; nothing claimable
  // shows "REWARD_TAKE_NONE".
  bool take_all(grow_pass_enum::type in_type) const;
};

}  // namespace ns_grow_pass
