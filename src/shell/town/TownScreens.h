// Makes the HUD known to the UI framework.
#pragma once

void registerTownScreens();
