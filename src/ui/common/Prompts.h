// What the player is told, or offered, when a purse or the energy falls short.
#pragma once

void showNotEnoughGameMoneyConfirmWindow();
void showNotEnoughGemConfirmWindow();

/// Offers energy for crystals, or says why it cannot be bought.
void checkAndShowBuyEnergyConfirmWindow();
/// The offer alone; nothing when it cannot be bought.
void showBuyEnergyConfirmWindow();
