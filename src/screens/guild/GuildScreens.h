// Hands the guild, arena and ranking screens to the UI framework.
#pragma once

void registerGuildScreens();
