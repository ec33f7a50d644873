// How the player likes battles played, kept for each account.
#pragma once

enum class EBoostType { Plain = 1 };

struct PlaySettings {
    bool showsInformation = false; // the HP bars show only for a moment after each change, not always
    EBoostType boostType = EBoostType::Plain;
    float rate = 1;
    bool autoBattle = false;
    bool oneSeatOnly = true; // the wheel is swiped one member at a time, not dragged

    /// A missing or damaged file is replaced by the defaults.
    static PlaySettings load();
    void save() const;
};
