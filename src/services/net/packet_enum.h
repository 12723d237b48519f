// ns_network::packet_enum: the names of the server requests, one constant each (the request
// catalogue of the packet clients). The operator console's requests are not among them: they
// belong to its own build (src/tools/operator/op_packet_enum.h).
#pragma once

namespace ns_network {

// Gives each server request one named string, so that callers share a single spelling. There is no
// state and no behaviour: a constant is passed as the packet name, and packet_data_best keeps it
// as a std::string. The text, not the constant's name, identifies the request, so a constant can
// be renamed freely while a changed string asks for another request. The constants are plain
// character pointers: the compiler notices neither a duplicate nor a mix-up between two of them,
// and comparing two with == compares addresses, so compare them as std::string or
// std::string_view.
class packet_enum {
 public:
  static constexpr const char* LOGIN_REQ = "login_req";
  static constexpr const char* MAINTENANCE_GET_REQ = "maintenance_get_req";
  static constexpr const char* SERVICE_TERMS_GET_REQ = "service_terms_get_req";
  static constexpr const char* SERVICE_TERMS_SET_REQ = "service_terms_set_req";
  // Differs from REGISTER_REQ below only by its prefix; the two are separate requests, and
  // swapping them compiles without a warning.
  static constexpr const char* ACCOUNT_REGISTER_REQ = "account_register_req";
  static constexpr const char* ACCOUNT_RESET_REQ = "account_reset_req";
  static constexpr const char* REGISTER_REQ = "register_req";
  static constexpr const char* NICKNAME_EXIST_REQ = "nickname_exist_req";
  // Set and change are separate names, so a caller has to pick the right one;
  // nickname_rule::check_enable is the check to run before either carries a nickname.
  static constexpr const char* NICKNAME_SET_REQ = "nickname_set_req";
  static constexpr const char* NICKNAME_CHANGE_REQ = "nickname_change_req";
  static constexpr const char* NICKNAME_GET_REQ = "nickname_get_req";
  static constexpr const char* CONNECT_CODE_MAKE_REQ = "connect_code_make_req";
  static constexpr const char* CONNECT_CODE_INPUT_REQ = "connect_code_input_req";
  static constexpr const char* VERSION_SET_REQ = "version_set_req";
  static constexpr const char* PURCHASE_FREE_REQ = "purchase_free_req";
  static constexpr const char* PURCHASE_INFO_GET_REQ = "purchase_info_get_req";
  static constexpr const char* REWARD_SUB_RESERVE_GET_REQ = "reward_sub_reserve_get_req";
  // RANKING_STAGE_SET_REDIS_REQ further down is a different request with a different string; the
  // two are not interchangeable.
  static constexpr const char* RANKING_STAGE_SET_REQ = "ranking_stage_set_req";
  static constexpr const char* PVP_BASIC_RANKING_GET_REQ = "pvp_basic_ranking_get_req";
  static constexpr const char* PVP_BASIC_REWARD_TAKE_REQ = "pvp_basic_reward_take_req";
  static constexpr const char* PVP_BASIC_ENABLE_REQ = "pvp_basic_enable_req";
  static constexpr const char* PVP_BASIC_STANDARD_GET_REQ = "pvp_basic_standard_get_req";
  static constexpr const char* PVP_BASIC_FIND_ENEMY_REQ = "pvp_basic_find_enemy_req";
  static constexpr const char* PVP_BASIC_START_REQ = "pvp_basic_start_req";
  static constexpr const char* PVP_BASIC_END_REQ = "pvp_basic_end_req";
  static constexpr const char* PVP_BASIC_BATTLE_RESULT_GET_REQ = "pvp_basic_battle_result_get_req";
  static constexpr const char* PVP_BASIC_HOF_GET_REQ = "pvp_basic_hof_get_req";
  static constexpr const char* ENEMY_GET_REQ = "enemy_get_req";
  // Its counterpart for reading, OFFLINE_TIME_GET_REQ, is the last constant of the class.
  static constexpr const char* OFFLINE_TIME_SET_REQ = "offline_time_set_req";
  static constexpr const char* MISSION_DAILY_REFRESH_REQ = "mission_daily_refresh_req";
  // The count, the box and the text are three separate requests whose names differ by one word.
  static constexpr const char* MESSAGE_BOX_COUNT_GET_REQ = "message_box_count_get_req";
  static constexpr const char* MESSAGE_BOX_GET_REQ = "message_box_get_req";
  static constexpr const char* MESSAGE_BOX_TEXT_GET_REQ = "message_box_text_get_req";
  static constexpr const char* MESSAGE_BOX_TAKE_REQ = "message_box_take_req";
  static constexpr const char* GOODS_PERIOD_REFRESH_REQ = "goods_period_refresh_req";
  static constexpr const char* EVENT_REFRESH_REQ = "event_refresh_req";
  static constexpr const char* COUPON_USE_REQ = "coupon_use_req";
  static constexpr const char* CHAT_BLOCK_GET_REQ = "chat_block_get_req";
  static constexpr const char* ATTENDANCE_REFRESH_REQ = "attendance_refresh_req";
  static constexpr const char* ATTENDANCE_TAKE_REQ = "attendance_take_req";
  static constexpr const char* ATTENDANCE_NEWBIE_TAKE_REQ = "attendance_newbie_take_req";
  static constexpr const char* AD_REFRESH_REQ = "ad_refresh_req";
  static constexpr const char* TIME_GET_REQ = "time_get_req";
  static constexpr const char* LOAD_RESERVE_REQ = "load_reserve_req";
  static constexpr const char* RAID_NIGHTCAT_INFO_GET_REQ = "raid_nightcat_info_get_req";
  static constexpr const char* RAID_NIGHTCAT_STANDARD_GET_REQ = "raid_nightcat_standard_get_req";
  static constexpr const char* RAID_NIGHTCAT_REWARD_TAKE_REQ = "raid_nightcat_reward_take_req";
  static constexpr const char* RAID_NIGHTCAT_HP_GET_REQ = "raid_nightcat_hp_get_req";
  static constexpr const char* RAID_NIGHTCAT_END_REQ = "raid_nightcat_end_req";
  static constexpr const char* RAID_NIGHTCAT_RANKING_GET_REQ = "raid_nightcat_ranking_get_req";
  static constexpr const char* RAID_NIGHTCAT_RECORD_GET_REQ = "raid_nightcat_record_get_req";
  // The digit belongs to both the constant and its string, unlike SAVE_REQ and
  // BUFF_GOLDY_REFRESH_REQ, where only the string has one.
  static constexpr const char* EVENT_SANTA_SLIME2_REFRESH_REQ = "event_santa_slime2_refresh_req";
  // The string has a "2" that the constant lacks, so it can't be derived by putting the constant's
  // name in lower case. Searching for "save_req" will not find it.
  static constexpr const char* SAVE_REQ = "save2_req";
  // No digit here, although the save request has one; the two strings are not a matching pair.
  static constexpr const char* LOAD_REQ = "load_req";
  static constexpr const char* EXCEPTION_INFO_GET_REQ = "exception_info_get_req";
  static constexpr const char* UID_GET_REQ = "uid_get_req";
  static constexpr const char* PLATFORM_ADD_REQ = "platform_add_req";
  static constexpr const char* PLATFORM_UPDATE_REQ = "platform_update_req";
  static constexpr const char* REWARD_SUB_RESERVE_CLEAN_REQ = "reward_sub_reserve_clean_req";
  // Belongs with the PVP_BASIC names above but stands apart from them; look here too when that
  // group changes.
  static constexpr const char* PVP_BASIC_RECORD_GET_REQ = "pvp_basic_record_get_req";
  static constexpr const char* NOTICE_GET_REQ = "notice_get_req";
  // As with SAVE_REQ, the string carries a "2" that is missing from the constant.
  static constexpr const char* BUFF_GOLDY_REFRESH_REQ = "buff_goldy_refresh2_req";
  // From here to CHAT_RANKING_GET_REDIS_REQ the strings end in "_redis_req". The suffix is part of
  // the request name and can't be dropped.
  static constexpr const char* RANKING_STAGE_GET_REDIS_REQ = "ranking_stage_get_redis_req";
  static constexpr const char* RANKING_STAGE_MY_RECORD_GET_REDIS_REQ = "ranking_stage_my_record_get_redis_req";
  static constexpr const char* RANKING_STAGE_SET_REDIS_REQ = "ranking_stage_set_redis_req";
  static constexpr const char* RANKING_STAGE_NEAR_USER_GET_REDIS_REQ = "ranking_stage_near_user_get_redis_req";
  static constexpr const char* RANKING_STAGE_USER_GET_REDIS_REQ = "ranking_stage_user_get_redis_req";
  static constexpr const char* CHAT_ADD_REDIS_REQ = "chat_add_redis_req";
  static constexpr const char* CHAT_GET_REDIS_REQ = "chat_get_redis_req";
  static constexpr const char* CHAT_RANKING_GET_REDIS_REQ = "chat_ranking_get_redis_req";
  static constexpr const char* IP_GET_REQ = "ip_get_req";
  static constexpr const char* IP_US_GET_REQ = "ip_us_get_req";
  static constexpr const char* VERSION_PLAY_STORE_REQ = "version_play_store_req";
  static constexpr const char* DEBUG_LOG_REQ = "debug_log_req";
  static constexpr const char* GOODS_LOG_REQ = "goods_log_req";
  static constexpr const char* PICK_LOG_REQ = "pick_log_req";
  static constexpr const char* OFFLINE_TIME_GET_REQ = "offline_time_get_req";
};

}  // namespace ns_network
