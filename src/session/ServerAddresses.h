// Where the three servers are, as the configuration and the login server have named them.
#pragma once

#include "session/frames/LoginFrames.h"

#include <string>

inline std::string g_strLoginSrvIP;
inline int g_nLoginSrvPort = 5999;

inline std::string g_strGameSrvIP;
inline int g_nGameSrvPort = 0;
inline CheckOutText g_szCheckOutTextGame{};

inline std::string g_strChatSrvIP;
inline int g_nChatSrvPort = 0;
inline CheckOutText g_szCheckOutTextChat{};
