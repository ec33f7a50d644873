// The designers' battle preview: both teams placed by battle positions, a grid, and their animations, skills, buffs
// and effects played from tables that can be read again while it runs. Nothing in the game leads here.
#pragma once

#include "battle/BattleTypes.h"
#include "data/hero/Actor.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Menu.h"
#include "level/TintedPause.h"
#include "level/scenes/BasicFightScene.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace engine {
class Button;
class CheckBox;
class ListView;
class Scene;
class Sprite;
class Text;
class TextField;
class Widget;
} // namespace engine

class AIProtocol;
class CustomSpAnim;
class LineupSwitch;

class BattlePosPreview final : public BasicFightScene {
public:
    static constexpr engine::Color NORMALBTN_COLOR{255, 255, 128};
    static constexpr engine::Color FOCUSBTN_COLOR{255, 255, 0};
    static constexpr engine::Color ITEM_COLOR{255, 128, 128};
    static constexpr engine::Color ITEM2_COLOR{128, 128, 255};

    static constexpr int kRoleRows = 9;
    static constexpr int kSkillButtons = 6;
    static constexpr int kFxSlots = 12;

    /// A scene with the preview in it, or without when the battle positions cannot be read.
    static engine::Scene* createScene();
    static BattlePosPreview* create();

    // ---- The page frame.
    void toggleBattlePosBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void toggleRoleBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void toggleFxBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void backAllPage();
    void moveAllPage(bool expand);
    /// From a page's top-left corner, y downward, into the page's own space.
    static engine::Vec2 toOptionLayerSpace(engine::Vec2 fromTop);

    void battlePosPreview_OnMouseMove(engine::Vec2 position);
    void battlePosPreview_OnMouseUp(engine::MouseButton button);

    void silBandWidth_OnEvent(engine::Widget* sender);
    void silBandWidth_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void silSpeed_OnEvent(engine::Widget* sender);
    void reloadHNSBE_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void stepForward(engine::Widget* sender, engine::TouchPhase phase);

    /// Stops and tints a subtree, but for the battle's talk, the guide and the HUD; this layer itself keeps running.
    void pauseWithColor(engine::Node* node, engine::Color colour) { greyPause.pauseWithColor(node, colour, this); }
    /// Fades a subtree back to the colours that its pauses found, white where there were none.
    void resumeWithColor(engine::Node* node, engine::Color colour) { greyPause.resumeWithColor(node, colour, this); }
    void PauseAll();
    void ResumeAll();
    void ResumeOne(AIProtocol* unit);

    void addSwitch(BattleLevelType type);
    void setSwitchPosition(ECamp camp, std::uint16_t battlePosId);
    void OnLineupSwitch(ECamp camp, float firstPos);
    void onMemberChange(float memberPos);
    void onAutoBtn(bool on);

    // ---- The battle-position page.
    void applyBattlePos();
    void reloadBattlePosBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void toggleGridTextChkBox_OnChange(engine::CheckBox* sender, bool selected);
    void loadBGList();
    /// Appends the names of a folder's files that match a pattern such as "*.plist"; `withExtension` keeps their
    /// extension. The backgrounds' folder "Scene" yields "bg001.pkm", "bg002.pkm"... up to the first one missing.
    static void getFolderFileList(std::string_view folder, std::string_view pattern, bool withExtension,
                                  std::vector<std::string>& out);
    void bgSelector_OnSelect(engine::ListView* sender, int selection);
    void battlePosField_OnChange(engine::TextField* sender, int event);

    // ---- The effect page.
    void selectFxBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase, int slot);
    void paFieldSelector_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void fxFieldSelector_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void spawnFxBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase, int slot);
    void clearFxBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase, int slot);
    void clearFx(int slot);
    void loadFxList();
    void fxComboSelector_OnSelect(engine::ListView* sender, int selection);

    // ---- The role page.
    void typeField_OnClick(engine::Widget* sender, engine::TouchPhase phase, int row);
    void loadTypeList();
    void typeFieldSelector_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void idField_OnClick(engine::Widget* sender, engine::TouchPhase phase, int row);
    void loadIDList(GameConst::EActor kind);
    /// -1 takes the chosen entry of the id list; any other value is a typed id, applied even when it is shown already.
    void idFieldSelector_OnClick(engine::Widget* sender, engine::TouchPhase phase, int id);
    void idFieldField_OnChange(engine::TextField* sender, int event);
    static bool filterIDInsert(std::string_view current, std::string_view inserted);
    void idField_OnKeyRelease(engine::Key key);
    GameConst::EActor getRoleType(int row) const;
    int getRoleID(int row) const;
    void comboSelector_OnSelect(engine::ListView* sender, int selection);

    // ---- The role previews.
    void animField_OnClick(engine::Widget* sender, engine::TouchPhase phase, int row);
    void loadAnimList(GameConst::EActor kind, int id);
    void animFieldSelector_OnClick(engine::Widget* sender, engine::TouchPhase phase);
    void playAnimBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase, int row);
    void playSkillBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase, int row);
    void loadSkillList(GameConst::EActor kind, int id);
    void playBuffBtn_OnClick(engine::Widget* sender, engine::TouchPhase phase, int row);
    void loadBuffList();
    enum class BuffChange { Add = 1, Remove = 2, Clear = 3 };
    void buffSelector_OnClick(engine::Widget* sender, engine::TouchPhase phase, BuffChange kind, int buffId);

    void update(float seconds) override;
    /// Queues the grid over everything else that the frame draws.
    void draw(engine::Renderer& renderer, const engine::Transform& world) override;

private:
    BattlePosPreview();
    ~BattlePosPreview() override;
    bool init();

    /// A page in the collapsed place, with its tab above its top edge.
    engine::Node* addPage(std::string_view title, float tabX,
                          std::function<void(engine::Widget*, engine::TouchPhase)> onTab);
    void pressTab(int page, engine::Node* node);
    void addBattlePosPage();
    void addFxPage();
    void addRolePage();

    void drawGrid(engine::Renderer& renderer, const engine::Transform& world);
    void drawGridText();

    // The role page's rows.
    RoleList& sideOf(int row) { return row < 4 ? teammates_ : enemies_; }
    static ELineupPos placeOf(int row);
    std::vector<Role*> unitsOf(int row);
    void resetRow(int row);
    /// Replaces the unit at the row's place with a new one of that kind and id; false when the side has no record.
    bool replaceUnit(int row, GameConst::EActor kind, int id);

    /// Fills the role page's pop-up list next to `anchor` (at x `left` when given).
    void openList(const std::vector<std::string>& values, std::string_view picture, float entryHeight, float width,
                  const engine::Node& anchor, std::optional<float> left,
                  const std::function<void(engine::Widget*, engine::TouchPhase)>& handler);
    void closeList(engine::ListView* list, bool empty);

    TintedPause greyPause;
    engine::CustomCommand gridCommand;

    bool isPageExpanded = false;
    int currentPage = 0;
    engine::Sprite* bgSprite = nullptr;
    engine::Text* titleText = nullptr;
    engine::Node* battlePosPage = nullptr;
    engine::Node* rolePage = nullptr;
    engine::Node* fxPage = nullptr;

    // Battle-position page.
    engine::Text* cursorText = nullptr;
    engine::TextField* tempField = nullptr;
    engine::TextField* teamBattlePosField = nullptr;
    engine::TextField* enemyBattlePosField = nullptr;
    engine::Text* silWidthText = nullptr;
    engine::Text* silSpeedText = nullptr;
    engine::CheckBox* gridCheckBox = nullptr;
    engine::ListView* bgSelector = nullptr;
    std::vector<std::string> bgFileList;

    bool isShowGrid = false;
    bool isGridTextShown = false;
    std::vector<engine::Handle<engine::Text>> gridRowTexts, gridColTexts;
    engine::Text* gridCursorText = nullptr;

    engine::Handle<LineupSwitch> teamSwitch, enemySwitch;

    // Effect page.
    std::array<engine::Button*, kFxSlots> fxSelectBtns{}, fxSpawnBtns{}, fxClearBtns{};
    std::array<std::vector<engine::Handle<engine::Node>>, kFxSlots> fxSpawned;
    engine::ListView* paSelector = nullptr;
    engine::ListView* fxSelector = nullptr;
    std::vector<std::string> paFileList;
    std::vector<std::string> fxEntryList;
    int curFxSlot = 0;

    // Role page.
    engine::ListView* rolePageSelector = nullptr;
    int curRoleRow = -1;
    std::array<engine::Text*, kRoleRows> roleTypeTexts{}, roleAnimTexts{};
    std::array<engine::TextField*, kRoleRows> roleIdFields{};
    std::array<engine::Button*, kRoleRows> playAnimBtns{};
    std::array<std::array<engine::Button*, kSkillButtons>, kRoleRows> playSkillBtns{};
    std::array<std::array<engine::Button*, 3>, kRoleRows> buffBtns{};
    std::vector<std::string> typeNameList;
    std::vector<std::uint16_t> roleIdList;
    std::vector<std::string> animNameList;
    std::vector<std::uint16_t> skillIdList;
    std::vector<std::uint16_t> buffIdList;
};

/// A win or lose card with a restart button, for the preview's tools.
class BattleRstMenu final : public engine::Menu {
public:
    /// A menu of the first item, and the card over it.
    static BattleRstMenu* create(bool isWin, engine::Node* firstItem);
    bool SetupResult(bool isWin);
    void menuRestartCallback(engine::Node* sender);
};
