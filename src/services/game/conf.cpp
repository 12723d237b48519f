#include "src/services/game/conf.h"

// The build passes the project's version and name; a build without them still names itself.
#ifndef TW_CLIENT_VERSION
#define TW_CLIENT_VERSION "0.1.0"
#endif
#ifndef TW_APP_NAME
#define TW_APP_NAME "tenthwave"
#endif

std::string conf::CLIENT_VERSION() { return TW_CLIENT_VERSION; }

std::string conf::APP_NAME() { return TW_APP_NAME; }
