// The bar of a fight in which a boss is hit for coins: its HP, its shield and the coins so far.
#pragma once

#include "ui/screen/View.h"

class BossCoinBar final : public View {
public:
    BossCoinBar(int npcId, int count);
    static BossCoinBar* createWithParam(int npcId, int count) { return engine::make<BossCoinBar>(npcId, count); }

    int getID() const { return npcId_; }
    void setBar1Percent(float percent) { find<engine::LoadingBar>("Bar_015_01")->setPercent(percent); }
    void setBar2Percent(float percent) { find<engine::LoadingBar>("Bar_015_02")->setPercent(percent); }
    void setCountWord(int count) { setNumber("Word", count); }

private:
    int npcId_;
};
