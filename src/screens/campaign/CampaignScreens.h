// Hands the campaign's screens to the UI framework.
#pragma once

void registerCampaignScreens();
