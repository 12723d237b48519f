// ns_pvp_basic::pvp_basic_mgr: the asynchronous PvP's rules that the rest of the game asks: whether
// the player may start a PvP match now. Plain process-wide manager, main thread only.
// least form: no refusal notice or goods-shortage popup, overview, matches or results (they come with PvP).
#pragma once

namespace ns_pvp_basic {

class pvp_basic_mgr {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.pvp_basic_mgr";
  // PvP opens once stage 100 of this chapter of level 1 is passed.
  static constexpr int NEED_LV = 1;
  static constexpr int NEED_CHAPTER = 2;

  static pvp_basic_mgr& instance();

  // The player's furthest point on level 1 lies beyond chapter 2 and at least one KEY_PVP_BASIC
  // is held.
  bool is_play_enable(bool in_show_popup) const;

 private:
  pvp_basic_mgr() = default;
};

}  // namespace ns_pvp_basic
