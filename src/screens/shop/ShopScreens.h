// Hands the market, the VIP pages and the exchange to the UI framework.
#pragma once

void registerShopScreens();
