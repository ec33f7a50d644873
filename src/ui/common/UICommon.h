// Small services that many screens share.
#pragma once

#include "engine/render/Texture.h"
#include "ui/common/Abilities.h"
#include "ui/core/Singleton.h"
#include "ui/screen/ScreenFit.h"
#include "ui/widgets/UINormalInput.h"

#include <initializer_list>
#include <span>

struct AuraInfo;

namespace uicommon {

/// Whether the guide's release of a button clicks: a button that its handler does not sound is clicked by the guide.
enum class GuideClick { Silent, Clicks };

class UICommon : public Singleton<UICommon> {
public:
    using GuideHandler = std::function<void()>;

    static void fixUIPosition(engine::Node* node, EFixUIPosition kind) { fitToScreen(node, kind); }
    static engine::Vec2 getFixUIPosition() { return fitOffset(); }

    /// 0 for an unknown frame.
    static int FrameFlagIDtoPicID(int id);
    static int getAllNodeCount(const engine::Node* node);
    /// What an event's "go" button does.
    static int openUIWithUIIndex(int index);
    /// Opens the keyboard through the running scene's one shared proxy.
    static void openInput(UINormalInput::Callback entered, int maxLength, std::string_view placeholder,
                          engine::EditBox::InputMode mode);

    /// Puts the player's id for the one number of a printf pattern.
    static std::string getPlayerGIDFormatString(std::string_view pattern);

    // ---- Layouts and their sheets (UICommonLayouts.cpp).

    /// Gives the text font to every text, label and button title from this node down.
    static void checkCangeCountryWordFont(engine::Node* node);
    /// The same, and every image and button without a picture gets the one that it is named after.
    static void autoDisplaceReader(engine::Node* layout);
    /// Unloads a series such as "GUI/Frame%d.plist", from 0 up to the first number that has no file.
    static void removedPlistSpriteFrameCacheByName(std::string_view pattern);
    /// Loads the sheets of a layout file, and keeps their textures in memory until the game is reset.
    void advanceLoadNerverRelease(std::string_view layoutFile);

    // ---- The newbie guide's overlay takes every touch, and posts those on its target as events.

    static std::string NewBieTypeToListenerName(int displayId);
    static void registerNewBieEvent(const std::string& name, GuideHandler onBegin, GuideHandler onEnd,
                                    GuideHandler onMove, GuideHandler onCancel);
    /// Hands the guide's current step its one target, and listens for the touches on it.
    static void pointGuideAt(engine::Node* target, const std::function<void(engine::TouchPhase)>& touched)
    {
        pointGuideAt(std::array{target}, touched);
    }
    /// The same for several. It listens for as long as the first exists.
    static void pointGuideAt(std::span<engine::Node* const> targets,
                             const std::function<void(engine::TouchPhase)>& touched);
    static void unregisterNewBieEvent(const std::string& name);
    /// Passes a touch on the guide's overlay to the button's handler alone, as the button's own release sound would
    /// not play for it; the release clicks where `click` says so.
    static void relayGuideTouch(engine::Widget* button, engine::TouchPhase phase,
                                GuideClick click = GuideClick::Clicks);
    /// Hands the guide's step its targets and passes the touches on them to the button, lit while the finger rests,
    /// for as long as the button exists.
    static void pointGuideAtButton(int step, std::initializer_list<engine::Node*> targets, engine::Widget* button,
                                   GuideClick click);

    // ---- Attribute lists. A missing record gives an empty one.

    static std::vector<Equip_Ability> getEquipAbility(int itemId);
    static std::string getEquipInfo(int itemId);
    static std::vector<Buff_Ability> getBattleBuffAbility(int battleBuffId);
    static std::string getBattleBuffInfo(int battleBuffId);
    static std::vector<Buff_Ability> AuraInfoToBuffAbility(const AuraInfo& aura);
    static std::vector<Buff_Ability> friendBuffIDToToBuffAbility(int friendlyId);

private:
    std::vector<engine::Handle<engine::Texture>> keptTextures_;
};

} // namespace uicommon
