// A hero's HP and SP, and how the HUD is told of them.
#pragma once

class UIGamePlay;

struct Vitals {
    int maxHp = 0;
    int hp = 0;
    int maxSp = 0;
    int sp = 0;
};

/// The leader has two SP bars: what does not fit into the first fills the second.
void showLeaderSp(UIGamePlay& hud, int sp, bool atOnce);
void showLeaderVitals(UIGamePlay& hud, const Vitals& vitals, bool atOnce);
void showMemberVitals(UIGamePlay& hud, int member, const Vitals& vitals, bool atOnce);
