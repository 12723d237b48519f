// logic::enums: the small shared vocabulary of the game that has no owner of its own. It opens
// with the two plain callback types and the argument list that delayed work carries; the shared
// result, version, anchor and server-exception enums sit beside them.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/vec2.h"

// Deployment links: each can be set at build time (-DTW_URL_...="..."); unset, it stays empty.
#ifndef TW_URL_SERVICE_TERMS
#define TW_URL_SERVICE_TERMS ""
#endif
#ifndef TW_URL_PERSONAL_INFO
#define TW_URL_PERSONAL_INFO ""
#endif
#ifndef TW_URL_FACEBOOK_PC
#define TW_URL_FACEBOOK_PC ""
#endif
#ifndef TW_URL_FACEBOOK_MOBILE
#define TW_URL_FACEBOOK_MOBILE ""
#endif
#ifndef TW_URL_COMMUNITY_CAFE_PC
#define TW_URL_COMMUNITY_CAFE_PC ""
#endif
#ifndef TW_URL_COMMUNITY_CAFE_MOBILE
#define TW_URL_COMMUNITY_CAFE_MOBILE ""
#endif
#ifndef TW_URL_STORE_PLAY_PC
#define TW_URL_STORE_PLAY_PC ""
#endif
#ifndef TW_URL_STORE_PLAY_MOBILE
#define TW_URL_STORE_PLAY_MOBILE ""
#endif
#ifndef TW_URL_STORE_APP_STORE
#define TW_URL_STORE_APP_STORE ""
#endif
#ifndef TW_URL_STORE_ONE_STORE
#define TW_URL_STORE_ONE_STORE ""
#endif
#ifndef TW_URL_BUG_REPORT
#define TW_URL_BUG_REPORT ""
#endif
#ifndef TW_URL_CROWDFUND
#define TW_URL_CROWDFUND ""
#endif
#ifndef TW_URL_SURVEY_ONE_STORE
#define TW_URL_SURVEY_ONE_STORE ""
#endif

namespace logic {

class enums {
 public:
  // A list of boxed values whose order caller and callee agree on. It may be null; a callee
  // receives the caller's own list, not a copy.
  using obj_list = std::shared_ptr<std::vector<std::any>>;

  // The plain callback of buttons, popups and loaders.
  using callback = std::function<void()>;
  // The completion callback of delayed work (timer items, countdowns, popup answers).
  using callback_with_obj = std::function<void(const obj_list& in_obj_list)>;

  // Operation results, shared by the features' refusals.
  enum class result : int {
    NONE = -1,
    FAIL_UNKNOWN = 0,
    FAIL_GOLD_SHORTAGE = 1,
    FAIL_STAR_STONE_SHORTAGE = 2,
    FAIL_REBIRTH_POINT_SHORTAGE = 3,
    FAIL_RUBY_SHORTAGE = 4,
    FAIL_INVENTORY_FULL = 5,
    FAIL_LEVEL_SHORTAGE = 6,
    FAIL_ALREADY_BUY = 7,
    FAIL_NOT_EXIST = 8,
    FAIL_ENABLE_LEVEL = 9,
    FAIL_CARD_SHORTAGE = 10,
    FAIL_OFFLINE = 11,
    FAIL_GOODS_SHORTAGE = 12,
    FAIL_FREE_SHORTAGE = 13,
    FAIL_CONDITION_SHORTAGE = 14,
    FAIL_MATERIAL_SHORTAGE = 15,
    SUCC = 16,
  };

  // The client version compared with the server's; there is no NONE.
  enum class VERSION_STATE : int { SAME = 0, CLIENT_NEW = 1, NEED_MAJOR_UPDATE = 2, NEED_MINOR_UPDATE = 3, INVALID = 4 };

  // The nine point anchors of a rectangle.
  enum class ANCHOR_PRESET : int {
    NONE = -1,
    LEFT_TOP = 0,
    LEFT_MIDDLE = 1,
    LEFT_BOTTOM = 2,
    CENTER_TOP = 3,
    CENTER_MIDDLE = 4,
    CENTER_BOTTOM = 5,
    RIGHT_TOP = 6,
    RIGHT_MIDDLE = 7,
    RIGHT_BOTTOM = 8,
    END = 9,
  };

  enum class LIKE_TYPE : int { NONE = 0, LIKE = 1, UNLIKE = 2 };

  // Server-side refusals shown by the server-exception popup.
  enum class SERVER_EXCEPTION_TYPE : int { NONE = 0, MAINTENANCE = 1, BAN = 2, DUPLICATE = 3 };

  static constexpr float MAKE_RESERVED_UNIT_TIME = 0.5f;
  static constexpr int DELAY_FRAME_OFFSET = 5;

  static constexpr const char* URL_SERVICE_TERMS = TW_URL_SERVICE_TERMS;
  static constexpr const char* URL_PERSONAL_INFO = TW_URL_PERSONAL_INFO;
  static constexpr const char* URL_FACEBOOK_PC = TW_URL_FACEBOOK_PC;
  static constexpr const char* URL_FACEBOOK_MOBILE = TW_URL_FACEBOOK_MOBILE;
  static constexpr const char* URL_COMMUNITY_CAFE_PC = TW_URL_COMMUNITY_CAFE_PC;
  static constexpr const char* URL_COMMUNITY_CAFE_MOBILE = TW_URL_COMMUNITY_CAFE_MOBILE;
  static constexpr const char* URL_VORUN_GOOGLE_PLAY_PC = TW_URL_STORE_PLAY_PC;
  static constexpr const char* URL_VORUN_GOOGLE_PLAY_MOBILE = TW_URL_STORE_PLAY_MOBILE;
  static constexpr const char* URL_VORUN_APP_STORE = TW_URL_STORE_APP_STORE;
  static constexpr const char* URL_VORUN_ONE_STORE = TW_URL_STORE_ONE_STORE;
  static constexpr const char* URL_VORUN_STEAM = "";
  static constexpr const char* URL_BUG_REPORT = TW_URL_BUG_REPORT;
  static constexpr const char* URL_CROWDFUND = TW_URL_CROWDFUND;
  // Pre-registration goes to the store page itself.
  static constexpr const char* URL_RESERVE = TW_URL_STORE_PLAY_MOBILE;
  static constexpr const char* URL_SURVEY_ONE_STORE = TW_URL_SURVEY_ONE_STORE;

  // Whether the device is a phone: the sign-in platform's answer, which the composition root binds
  // here (unbound, and on every build this game ships, true: the mobile links are the ones in use).
  static inline std::function<bool()> is_mobile_hook;
  static bool is_mobile() { return is_mobile_hook ? is_mobile_hook() : true; }

  static std::string URL_FACEBOOK() { return is_mobile() ? URL_FACEBOOK_MOBILE : URL_FACEBOOK_PC; }
  static std::string URL_COMMUNITY_CAFE() { return is_mobile() ? URL_COMMUNITY_CAFE_MOBILE : URL_COMMUNITY_CAFE_PC; }
  static std::string URL_VORUN_GOOGLE_PLAY() {
    return is_mobile() ? URL_VORUN_GOOGLE_PLAY_MOBILE : URL_VORUN_GOOGLE_PLAY_PC;
  }
  // The game's store link, opened by the update popups and the review prompt.
  static std::string URL_VORUN() { return URL_VORUN_GOOGLE_PLAY(); }

  // The anchor point of a preset; NONE, END and any other value give (0, 0).
  static engine::vec2 get_anchor_min(ANCHOR_PRESET in_preset) {
    switch (in_preset) {
      case ANCHOR_PRESET::LEFT_TOP: return {0.0f, 1.0f};
      case ANCHOR_PRESET::LEFT_MIDDLE: return {0.0f, 0.5f};
      case ANCHOR_PRESET::LEFT_BOTTOM: return {0.0f, 0.0f};
      case ANCHOR_PRESET::CENTER_TOP: return {0.5f, 1.0f};
      case ANCHOR_PRESET::CENTER_MIDDLE: return {0.5f, 0.5f};
      case ANCHOR_PRESET::CENTER_BOTTOM: return {0.5f, 0.0f};
      case ANCHOR_PRESET::RIGHT_TOP: return {1.0f, 1.0f};
      case ANCHOR_PRESET::RIGHT_MIDDLE: return {1.0f, 0.5f};
      case ANCHOR_PRESET::RIGHT_BOTTOM: return {1.0f, 0.0f};
      default: return {0.0f, 0.0f};
    }
  }
  // The presets are point anchors: minimum and maximum coincide.
  static engine::vec2 get_anchor_max(ANCHOR_PRESET in_preset) { return get_anchor_min(in_preset); }

  // The preset whose anchor point lies within a squared distance of 1e-10 of the vector, tried
  // in preset order; NONE when none is that close.
  static ANCHOR_PRESET get_anchor_preset(engine::vec2 in_size) {
    for (int i = 0; i < static_cast<int>(ANCHOR_PRESET::END); ++i) {
      const auto preset = static_cast<ANCHOR_PRESET>(i);
      if ((get_anchor_min(preset) - in_size).sqr_length() < 1e-10f) return preset;
    }
    return ANCHOR_PRESET::NONE;
  }
};

}  // namespace logic

// Short name for the argument list, used across the game.
using obj_list = logic::enums::obj_list;
