// The encoders of shops, the market, energy, game money and mines.
#pragma once

#include "session/frames/ShopFrames.h"

bool RequestShopBuyItem(eSHOP_TYPE_ENUM shop, int goodsId, int slot);
bool RequestShopRefresh(eSHOP_TYPE_ENUM shop, eSHOP_REFRESH_KIND_ENUM kind);
/// The same frame; a paid refresh has its own name because its reply ends that name.
bool RequestShopMoneyRefresh(eSHOP_TYPE_ENUM shop, eSHOP_REFRESH_KIND_ENUM kind);

bool RequestMarketBuy(u16 catalogueId);
bool RequestGetMonthCard();
bool RequestGetInvestGem(u16 step);

bool RequestBuyEnergy();
bool RequestBuyGameMoney();
bool RequestRecoveryMagicMine(EMagicMineType mine);
