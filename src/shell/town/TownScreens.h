// Makes the HUD and the settings known to the UI framework.
#pragma once

void registerTownScreens();
