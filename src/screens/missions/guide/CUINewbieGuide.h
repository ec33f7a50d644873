// The newbie guide: which step may start, the step in progress, and the notices of shops that have just opened.
#pragma once

#include "data/tables/StoryRecords.h"
#include "level/LevelTypes.h"
#include "screens/missions/guide/UINewbieGuide.h"
#include "ui/core/GuidePort.h"
#include "ui/screen/Screen.h"

#include <optional>

namespace uicontroler {

/// The guide steps that the guide starts or treats itself; the other ids are named by the screens that start them.
enum ENewbieGuideDisplay : int {
    GuideItemEquip = 19,
    GuideBattleAuto = 44,
    GuideBattleSpeed = 45,
    GuideHeroOtherPage = 49,
    GuideHeroSkillPage = 50,
    GuideTurnLesson = 63,
    GuideTurnLessonSlide = 64,
    GuideEliteTab = 99,
    GuideHellTab = 100,
    GuideArena = 109,
    GuideArenaBack = 110,
};

/// Every stacked screen asks it before it opens or closes; screens that own a step's targets hand them over.
class CUINewbieGuide final : public Screen<CUINewbieGuide, UINewbieGuide, eUIName::NewbieGuide> {
public:
    using Callback = std::function<bool()>;
    using UnlockShopType = UINewbieGuide::EUnlockShopType;

    /// Starts the first of these steps whose gates hold; nothing while a step is current.
    void activeNewbieGuide(std::span<const int> steps);
    /// Starts the steps that belong to a screen that is opening or has come to the top.
    void checkNewbieStatus(ReturnBaseCUI* opening);
    bool isNewbieGuiding() const { return guiding_; }
    int getNowNewbieGuideType() const { return current_ ? +current_->id : 0; }
    /// The current step while it still waits for its targets; 0 otherwise.
    int getWaitForSetNewbieGuideType() const { return current_ && waiting_ ? +current_->id : 0; }
    /// A null target arms a safeguard that ends whatever step shows 1.5 s later, so that nobody is locked behind the
    /// mask; a step that ends sooner leaves it armed.
    void setGuideObjects(std::span<engine::Node* const> targets);
    /// Ends the current step; `unregister` also drops the listeners of its id.
    void closeUI(bool unregister);
    bool isVisible() const;
    void updateUIPosition();

    void handleBattleEvent(ENewbieBattleEvent event);
    /// Notices raised together show newest first, one a touch.
    void openUnlockShopUI(UnlockShopType kind);

    void setClickOnGuideObjectsCallback(Callback callback);
    void setClickOnGuideUICallback(Callback callback);
    void setSlideOnGuideUICallback(Callback callback);

    void restoreUIPointer(engine::Node* node) override;

private:
    engine::Node* makeView() override;
    /// Makes the overlay visible, or builds it; false when it cannot be built.
    bool showOverlay();
    void safeguardNewbieGuilde(float elapsed);

    void touchGuideObjectsBeginEvent();
    void touchGuideObjectsMoveEvent();
    void touchGuideObjectsCancelEvent();
    void touchGuideObjectsEndEvent();
    void touchGuideUIEvent();
    void slideGuideUIEvent();
    void postListenerEvent(const char* phase) const;

    std::optional<TABLES::TNewbieGuideType> current_;
    bool waiting_ = false;
    bool guiding_ = false;
    Callback objectsCallback_;
    Callback touchCallback_;
    Callback slideCallback_;
    std::vector<UnlockShopType> notices_; // the last one shows
};

} // namespace uicontroler

/// Binds the guide to the ports of the framework and the level.
void registerGuide();
