// ns_pick::util_pick: the gacha transaction. A paid draw waits for the server's exception check,
// then checks the price against the wallet or the held pick keys, makes the draw list, checks
// that every drawn item can be granted, takes the price, grants the items in order, counts the
// draw (play records, quests, missions), reports the grade A and S equipment drawn, uploads the
// save at once and opens the result popup. Nothing is spent by a draw that fails before its
// grant. Free functions, main thread only; pick_mgr is the facade over them.
#pragma once

#include <string>

#include "src/features/pick/pick_enum.h"
#include "src/features/pick/pick_list.h"
#include "src/framework/core/enum_table.h"

namespace ns_pick::util_pick {

inline constexpr const char* TAG = "ns_pick.util_pick";
// The relogin reason of a draw whose price or grant was refused after its checks.
inline constexpr const char* SERVER_ERROR_REASON = "pick";

enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_GOODS = 2 };
inline constexpr auto RESULT_NAMES = make_enum_table<result>({
    TW_ENUM_ROW(result, OK),
    TW_ENUM_ROW(result, FAIL_UNKNOWN),
    TW_ENUM_ROW(result, FAIL_GOODS),
});

// The reason the wallet logs for a draw's price: "pick i {kind}, t {count type}".
std::string str_reason(pick_enum::index in_index, pick_enum::count_type in_count_type);

// Sets the drawing flag (and the veil) and asks the session's exception check, whose passing
// runs draw; the answer of the check's sending (a check not sent clears the flag and the veil). A
// refused check leaves the session's own popups.
bool do_pick(pick_enum::index in_index, pick_enum::count_type in_count_type);
// The paid draw once the server let the player act (see the header comment); every failure
// clears the flag and the veil.
result draw(pick_enum::index in_index, pick_enum::count_type in_count_type);
// The advert draw of in_count items, no price: FAIL_UNKNOWN without setting anything for no kind,
// no count or a kind with a pick key.
result draw_after_ad(pick_enum::index in_index, int in_count);

}  // namespace ns_pick::util_pick
