/*
 * Builds the guild's settings page: a scrolling column of rows for conditions, leader's words,
 * officers, applications and the actions on the guild. The controller copies officer records in
 * through setCadreData, and its setData combines them with the player's guild record and pushes
 * everything into the view. The view is driven by name tables and fills a row's content first,
 * then shows or hides rows by class, and finally trims the scroll area; that order matters. Taps
 * return through two callbacks to the controller, which opens another screen or asks for
 * confirmation before sending a command.
 */
#include "screens/guild/manage/CUIGuildSet_MainUI.h"

#include "ui/screen/View.h"

#include "data/player/Player.h"
#include "engine/widgets/ScrollView.h"
#include "screens/guild/hall/CUIGuild_SelectMember.h"
#include "screens/guild/hall/GuildTexts.h"
#include "screens/guild/hall/GuildWidgets.h"
#include "screens/guild/manage/CUIGuildSet_Officer.h"
#include "screens/guild/manage/CUIGuild_DeleteMember.h"
#include "screens/guild/manage/CUIGuild_LeaderWord.h"
#include "screens/guild/manage/CUIGuild_SetCondition.h"
#include "screens/guild/manage/GuildManageTexts.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/common/UICommon.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/widgets/UIHeadCom.h"

#include <algorithm>

namespace {

enum class Word {
    Yes = 1,
    No = 2,
    Level = 387,
    JoinMode = 54217,
    Leave = 54222,
    Disband = 54223,
    LeaveAsk = 54224,
    DisbandAsk = 54225,
    Officers = 54230,
    Conditions = 54232,
    Applications = 54233,
    Change = 54239,
    LeaderWord = 54240,
    Pending = 54265,
    Kick = 54281,
    KickCaption = 54282,
    LeaveCaption = 52607,
    DisbandCaption = 52608,
};

constexpr int kRows = 8;
constexpr int kMostApplications = 99;
// Neighbouring frames overlap by this much, so a row takes up its frame's height less 10.
constexpr float kOverlap = 10;

// Widget names of one row. A null button or caption means that the row has none, and unused lines
// are null as well.
struct RowNames {
    const char* frame;
    const char* background;
    const char* button; // null for none
    const char* title;
    const char* caption;
    std::array<const char*, 4> lines;
};

// Indexed by the value of EGuildSetIconType, which is cast to and from the row number, so the
// entries must keep the order of that enum. They must also run from top to bottom of the page,
// because hiding a row moves the entries after it.
constexpr std::array<RowNames, kRows> kRowNames{{
    {"Frame_050_1", "Frame_037_1_1", "FrameBtn_054_1", "Word_1", "Word_19", {"Word_2", "Word_3", "Word_4", "Word_6"}},
    {"Frame_050_3", "Frame_037_1_3", "FrameBtn_054_3", "Word_7", "Word_21", {"Word_8"}},
    {"Frame_050_4", "Frame_037_1_4", nullptr, "Word_9", nullptr, {}},
    {"Frame_050_5", "Frame_037_1_5", "FrameBtn_054_5", "Word_12", "Word_23", {"Word_13"}},
    {"Frame_050_6", "Frame_037_1_6", "FrameBtn_054_6", "Word_14", "Word_24", {"Word_15"}},
    {"Frame_050_9", "Frame_037_1_14", "FrameBtn_054_14", "Word_39", "Word_40", {}},
    {"Frame_050_7", "Frame_037_1_7", "FrameBtn_054_7", "Word_16", "Word_25", {}},
    {"Frame_050_8", "Frame_037_1_8", "FrameBtn_054_8", "Word_17", "Word_26", {}},
}};

// Widget names of one officer's sub-row. The frame, head and button are not listed, since their
// names are built from the index.
struct OfficerNames {
    const char* name;
    const char* level;
    const char* classPicture;
    const char* caption;
};

// In the order of the officer records: the first entry shows the leader, the second the deputy and
// the others the elders.
constexpr std::array<OfficerNames, uicontroler::CUIGuildSet_MainUI::kOfficers> kOfficerNames{{
    {"Word_10", "Word_11", "UI_000_166_1", "Word_22"},
    {"Word_27", "Word_28", "UI_000_166_2", "Word_35"},
    {"Word_29", "Word_30", "UI_000_166_3", "Word_36"},
    {"Word_31", "Word_32", "UI_000_166_4_1", "Word_37"},
    {"Word_33", "Word_34", "UI_000_166_4_2", "Word_38"},
}};

constexpr int kOfficerRow = static_cast<int>(EGuildSetIconType::Officer);

} // namespace

// The page's view. Positions of the widgets are its layout state: rows are shifted relative to
// where they stand now, not placed afresh, so each shift must be matched by a change of
// visibility.
class UIGuildSet_MainUI final : public View {
public:
    // What one officer's sub-row shows. An empty name marks a vacant post, and cls picks the badge
    // picture as well as the class reported by a tap.
    struct OfficerData {
        std::string name;
        std::string level;
        int headIcon = 0;
        int headFrame = 0;
        int stepLevel = 0;
        int cls = 0;
        std::string caption;
        bool buttonVisible = false;
    };

    // The content of one row, in the slots that setIconByIndex hands out. The officers are read
    // for the officers' row alone.
    struct IconData {
        std::array<std::string, 6> texts; // title, caption, up to four lines
        std::array<OfficerData, uicontroler::CUIGuildSet_MainUI::kOfficers> officers;
        bool buttonShown = false;
    };

    using RowTouched = std::function<void(EGuildSetIconType)>;
    using OfficerTouched = std::function<void(eGUILD_CLASS_TYPE)>;

    UIGuildSet_MainUI(RowTouched row, OfficerTouched officer)
        : View("GUI/UI_Guild/GuildSet_MainUI.ExportJson"), rowTouched_(std::move(row)),
          officerTouched_(std::move(officer))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        scroll_ = find<engine::ScrollView>("ScrollView");
        scroll_->setTouchEnabled(true);
        scroll_->setClippingEnabled(true);
        for (int i = 0; i < uicontroler::CUIGuildSet_MainUI::kOfficers; ++i) {
            const std::string grid = "HeadGrid_" + std::to_string(i + 1);
            heads_[i] = UIHeadComEX::create(list_.find(grid), EUIHeadComScaleKind::Unbuilt, 0);
            heads_[i]->setScaleEX(1);
            heads_[i]->setPosition({0, 0});
        }
        // The first officer's background is the reference for the overlays below, and the sub-rows
        // follow it at steps of 90 points downwards.
        const engine::Vec2 p = list_.find("Frame_037_1_9")->getPosition();
        for (int i = 0; i < uicontroler::CUIGuildSet_MainUI::kOfficers; ++i) {
            // A black plate that dims a vacant sub-row. At 94 high and 90 apart, neighbouring
            // plates overlap by 4 points.
            auto* dark = engine::ImageView::create("Frame_037_1.pkm");
            dark->setScale9Enabled(true);
            // Stretches a single point in the middle, so the borders of the picture keep their
            // shape at the larger size.
            dark->setCapInsets({140, 25, 1, 1});
            dark->setContentSize({401, 94});
            dark->setAnchorPoint({0, 0.5f});
            dark->setPosition(p - engine::Vec2{3, 90.f * static_cast<float>(i)});
            dark->setOpacity(200);
            dark->setColor(engine::kBlack);
            dark->setName("Dark_" + std::to_string(i + 1));
            // Child of the scroll view, so it scrolls and gets shifted with the rows; order 30
            // leaves room for the vacancy sign at 31 above it.
            scroll_->addChild(dark, 30);
            dark_[i] = dark;
            auto* vacancy = engine::ImageView::create("UI_000_091.pkm");
            vacancy->setScale(0.75f);
            // Centres the sign on the plate: the plate begins 3 points left of p and is 401 wide,
            // so its middle lies at -3 + 200.5 = 197.5.
            vacancy->setPosition(p + engine::Vec2{197.5f, -90.f * static_cast<float>(i)});
            vacancy->setName("Vacancy_" + std::to_string(i + 1));
            scroll_->addChild(vacancy, 31);
            vacancy_[i] = vacancy;
        }
        banner_ = engine::make<UIGuild_BannerCom>();
        find("com")->addChild(banner_);
        loadPictures({"UI_000_049", "Frame_070"});
        for (int row = 0; row < kRows; ++row) {
            const RowNames& names = kRowNames[row];
            list_.setPicture(names.frame, "Frame_050_1.pkm");
            list_.setPicture(names.background, "Frame_037_1.pkm");
            if (names.button) {
                list_.setPicture(names.button, "FrameBtn_054.pkm");
                list_.onTap(names.button, [this, row] {
                    if (rowTouched_)
                        rowTouched_(static_cast<EGuildSetIconType>(row));
                });
            }
        }
        for (int i = 0; i < uicontroler::CUIGuildSet_MainUI::kOfficers; ++i) {
            // Officer widgets are numbered on from 9, so the first has 9 and the fifth 13.
            const std::string button = "FrameBtn_054_" + std::to_string(9 + i);
            list_.setPicture("Frame_037_1_" + std::to_string(9 + i), "Frame_037_1.pkm");
            list_.setPicture(button, "FrameBtn_054.pkm");
            list_.onTap(button, [this, i] {
                // Reads the class at the time of the tap, so it follows the officers set last by
                // setIconByIndex.
                if (officerTouched_)
                    officerTouched_(static_cast<eGUILD_CLASS_TYPE>(officers_[i].cls));
            });
        }
    }

    void setBannerIcon(std::string_view name, int level, int houseScore, int frame, int background, int symbol)
    {
        banner_->setName(name);
        banner_->setLevel(level);
        banner_->setHouseScore(houseScore);
        // setFlag takes the background before the frame, unlike this method. All are plain ints,
        // so a swapped pair would compile.
        banner_->setFlag(background, frame, symbol);
    }

    void setGuildCondition(const std::string& start, const std::string& end, EGuildLevel level, EGuildActive activity,
                           eGUILD_JOIN_TYPE joinType, bool editable)
    {
        // The hours are joined here as "start~end" and become the first of the row's four lines;
        // the join mode fills the last.
        guildtexts::ConditionLines lines =
            guildtexts::conditionLines(start + "~" + end, level, activity, guildtexts::Joining::AfterAColon);
        IconData data;
        data.texts = {
            ToWordString(Word::Conditions),
            ToWordString(Word::Change),
            std::move(lines.hours),
            std::move(lines.level),
            std::move(lines.activity),
            guildtexts::labelled(Word::JoinMode, ToWordString(guildmanage::joinTypeWord(static_cast<int>(joinType))))};
        data.buttonShown = editable;
        setIconByIndex(static_cast<int>(EGuildSetIconType::Condition), data);
    }

    void setLeaderWords(const std::string& text, bool editable)
    {
        IconData data;
        data.texts = {ToWordString(Word::LeaderWord), ToWordString(Word::Change), text, "", "", ""};
        // Hides the button and its caption from those who may not edit, while the text remains
        // readable.
        data.buttonShown = editable;
        setIconByIndex(static_cast<int>(EGuildSetIconType::LeaderWord), data);
    }

    void setOfficer(const OfficerData* officers, int count)
    {
        IconData data;
        data.texts[0] = ToWordString(Word::Officers);
        // Entries past count keep an empty name and therefore appear as vacant; a count above
        // kOfficers is cut.
        for (int i = 0; i < std::min(count, uicontroler::CUIGuildSet_MainUI::kOfficers); ++i)
            data.officers[i] = officers[i];
        setIconByIndex(kOfficerRow, data);
    }

    void setGuildShop(int items, bool enabled)
    {
        IconData data;
        data.texts = {"Guild Shop", ToWordString(Word::Change), "Items number: " + std::to_string(items), "", "", ""};
        data.buttonShown = enabled;
        setIconByIndex(static_cast<int>(EGuildSetIconType::Shop), data);
    }

    void setApplication(int count, int most, bool enabled)
    {
        IconData data;
        data.texts = {ToWordString(Word::Applications),
                      ToWordString(Word::Change),
                      guildtexts::labelled(Word::Pending, std::to_string(count) + " / " + std::to_string(most)),
                      "",
                      "",
                      ""};
        data.buttonShown = enabled;
        setIconByIndex(static_cast<int>(EGuildSetIconType::Application), data);
    }

    void setKick(bool shown) { setAction(EGuildSetIconType::Kick, Word::Kick, Word::KickCaption, shown); }
    // The row for leaving the guild. Breaking the guild up belongs to setDisband.
    void setDissolution(bool shown)
    {
        setAction(EGuildSetIconType::Dissolution, Word::Leave, Word::LeaveCaption, shown);
    }
    void setDisband(bool shown) { setAction(EGuildSetIconType::Disband, Word::Disband, Word::DisbandCaption, shown); }

    /// Which rows the class sees.
    void setData(eGUILD_CLASS_TYPE cls)
    {
        modifyIconByIndex(false, static_cast<int>(EGuildSetIconType::Shop));
        const bool leader = cls == eGUILD_CLASS_TYPE::Leader;
        modifyIconByIndex(leader, static_cast<int>(EGuildSetIconType::Disband));
        modifyIconByIndex(leader, static_cast<int>(EGuildSetIconType::Kick));
        // Last, because it measures where the remaining rows have ended up.
        modifyScrollView();
    }

    // Writes one row from its slots: 0 is the title, 1 the button's caption, and line n goes to
    // slot n + 2, so the fourth line uses slot 5. A row number out of range is ignored. Shifting
    // rows is left to modifyIconByIndex.
    void setIconByIndex(int row, const IconData& data)
    {
        if (row < 0 || row >= kRows)
            return;
        const RowNames& names = kRowNames[row];
        list_.setText(names.title, data.texts[0]);
        if (names.caption)
            list_.setText(names.caption, data.texts[1]);
        for (std::size_t line = 0; line < names.lines.size(); ++line)
            if (names.lines[line])
                list_.setText(names.lines[line], data.texts[line + 2]);
        if (names.button) {
            list_.setShown(names.button, data.buttonShown);
            list_.setShown(names.caption, data.buttonShown);
        }
        // The remaining part fills the officers' sub-rows, which the other rows do not have.
        if (row != kOfficerRow)
            return;
        // Kept for the tap handlers, which look up the class by index.
        officers_ = data.officers;
        for (int i = 0; i < uicontroler::CUIGuildSet_MainUI::kOfficers; ++i) {
            const OfficerData& officer = data.officers[i];
            const OfficerNames& names = kOfficerNames[i];
            list_.setText(names.name, officer.name);
            list_.setText(names.level, officer.level);
            heads_[i]->setHeadAndStepLv(officer.headIcon, uicommon::UICommon::FrameFlagIDtoPicID(officer.headFrame),
                                        officer.stepLevel);
            // Badge pictures are used for classes 1 to 3; with another value the picture shown
            // before stays.
            if (officer.cls >= 1 && officer.cls <= 3)
                list_.setPicture(names.classPicture, "UI_000_166_" + std::to_string(officer.cls) + ".pkm");
            const std::string button = "FrameBtn_054_" + std::to_string(9 + i);
            list_.setShown(button, officer.buttonVisible);
            list_.setText(names.caption, officer.caption);
            list_.setShown(names.caption, officer.buttonVisible);
            // The plate and the sign cover the sub-row of an officer without a name, and go away
            // when one is set.
            dark_[i]->setVisible(officer.name.empty());
            vacancy_[i]->setVisible(officer.name.empty());
        }
    }

    /// Hiding a row pulls the rows below it up; showing it pushes them down again. A row that keeps its state stays.
    void modifyIconByIndex(bool show, int row)
    {
        if (row < 0 || row >= kRows)
            return;
        auto* frame = list_.find(kRowNames[row].frame);
        // Has to be read before the loop below, which changes the frame's visibility too.
        const bool changed = frame->isVisible() != show;
        // Done even if the row keeps its state, because filling a hidden row may have turned its
        // button and caption visible again.
        for (engine::Node* node : rowWidgets(row))
            node->setVisible(show);
        if (!changed)
            return;
        for (engine::Node* node : officerWidgets(row))
            node->setVisible(show);
        // With a frame 110 high, hiding moves the later rows up by 100 and showing moves them down
        // by 100, so the two cancel out exactly.
        float d = frame->getContentSize().height - kOverlap;
        if (show)
            d = -d;
        for (int later = row + 1; later < kRows; ++later) {
            for (engine::Node* node : rowWidgets(later))
                node->setPosition(node->getPosition() + engine::Vec2{0, d});
            // The officers' sub-rows are separate widgets and must move along when a row above
            // them changes.
            for (engine::Node* node : officerWidgets(later))
                node->setPosition(node->getPosition() + engine::Vec2{0, d});
        }
    }

    /// Cuts the scroll area below the last shown row.
    void modifyScrollView()
    {
        // Row 0 is the fallback if no row is visible.
        int last = 0;
        for (int row = kRows - 1; row >= 0; --row)
            if (list_.find(kRowNames[row].frame)->isVisible()) {
                last = row;
                break;
            }
        const auto* frame = list_.find(kRowNames[last].frame);
        // The lower edge of the last shown row, taking the frame's position as its centre.
        float b = frame->getPosition().y - frame->getContentSize().height / 2;
        const engine::Size inner = scroll_->getInnerContainerSize();
        const float own = scroll_->getContentSize().height;
        // Keeps the inner area from getting lower than the visible one. With an inner height of
        // 1000, an edge at 300 and a view of 800, b becomes 200 and the height 800.
        if (inner.height - b < own)
            b = inner.height - own;
        scroll_->setInnerContainerSize({scroll_->getContentSize().width, inner.height - b});
        // Lowering the children by b cancels the height cut from the bottom, so their distance to
        // the top edge is unchanged. With 1000, an edge at 300 and a view of 600, the area becomes
        // 700 and the last row ends at 0. A negative b works in reverse: the area grows and the
        // children rise. Calling it again without changes gives b = 0.
        for (engine::Node* child : scroll_->getChildren())
            child->setPosition(child->getPosition() - engine::Vec2{0, b});
    }

private:
    // Fills a row that has a title and a button but no lines. The flag governs the button and its
    // caption; the row itself is shown or hidden by modifyIconByIndex.
    void setAction(EGuildSetIconType row, Word title, Word caption, bool shown)
    {
        IconData data;
        data.texts[0] = ToWordString(title);
        data.texts[1] = ToWordString(caption);
        data.buttonShown = shown;
        setIconByIndex(static_cast<int>(row), data);
    }

    // The row's own widgets, skipping names that are null in the table. Both the visibility and
    // the shifting use this list, so a widget missing from it would stay behind when rows move.
    std::vector<engine::Node*> rowWidgets(int row) const
    {
        const RowNames& names = kRowNames[row];
        std::vector<engine::Node*> nodes{list_.find(names.frame), list_.find(names.background),
                                         list_.find(names.title)};
        if (names.button)
            nodes.push_back(list_.find(names.button));
        if (names.caption)
            nodes.push_back(list_.find(names.caption));
        for (const char* line : names.lines)
            if (line)
                nodes.push_back(list_.find(line));
        return nodes;
    }

    /// The officer sub-rows but their buttons and captions; only the officers' row has them.
    std::vector<engine::Node*> officerWidgets(int row) const
    {
        std::vector<engine::Node*> nodes;
        if (row != kOfficerRow)
            return nodes;
        for (int i = 0; i < uicontroler::CUIGuildSet_MainUI::kOfficers; ++i) {
            const OfficerNames& names = kOfficerNames[i];
            nodes.insert(nodes.end(), {list_.find("Frame_037_1_" + std::to_string(9 + i)),
                                       list_.find("HeadGrid_" + std::to_string(i + 1)), list_.find(names.name),
                                       list_.find(names.level), list_.find(names.classPicture), dark_[i], vacancy_[i]});
        }
        return nodes;
    }

    RowTouched rowTouched_;
    OfficerTouched officerTouched_;
    engine::ScrollView* scroll_ = nullptr;
    // Finds the rows' widgets by names relative to the scroll view. It is initialised before the
    // constructor's body, which already uses it.
    Panel list_ = panel("ScrollView");
    UIGuild_BannerCom* banner_ = nullptr;
    std::array<UIHeadComEX*, uicontroler::CUIGuildSet_MainUI::kOfficers> heads_{};
    std::array<engine::ImageView*, uicontroler::CUIGuildSet_MainUI::kOfficers> dark_{};
    std::array<engine::ImageView*, uicontroler::CUIGuildSet_MainUI::kOfficers> vacancy_{};
    std::array<OfficerData, uicontroler::CUIGuildSet_MainUI::kOfficers> officers_{};
};

namespace uicontroler {

// The view knows nothing of other screens; it reports the touched row or class and the controller
// decides.
engine::Node* CUIGuildSet_MainUI::makeView()
{
    return engine::make<UIGuildSet_MainUI>([this](EGuildSetIconType row) { touchSettingEvent(row); },
                                           [this](eGUILD_CLASS_TYPE cls) { touchOfficerSettingEvent(cls); });
}

// Stores the records without redrawing, so setData has to follow for them to appear. The clamp
// makes a negative count copy nothing and cuts one above kOfficers.
void CUIGuildSet_MainUI::setCadreData(const GuildPlayerData* officers, int count)
{
    std::copy_n(officers, std::clamp(count, 0, kOfficers), officers_.begin());
}

// Refills the whole page from the player's current record, and returns early when no view exists.
void CUIGuildSet_MainUI::setData()
{
    UIGuildSet_MainUI* page = view();
    if (!page)
        return;
    const Player& player = GameObjs::player();
    const GuildFullData& guild = player.guildFullData();
    const eGUILD_CLASS_TYPE cls = player.guildPlayerData().memberClass;
    // The leader and the deputy may change conditions and words; others see the same texts without
    // the buttons.
    const bool editable = cls == eGUILD_CLASS_TYPE::Leader || cls == eGUILD_CLASS_TYPE::Deputy;
    page->setBannerIcon(guild.name.view(), guild.level, 0, guild.emblem.frame, guild.emblem.background,
                        guild.emblem.symbol);
    page->setGuildCondition(guildtexts::hour(guild.conditions.fromHour), guildtexts::hour(guild.conditions.toHour),
                            guild.conditions.level, guild.conditions.activity, guild.conditions.joinType, editable);
    page->setLeaderWords(guild.leaderWords.str(), editable);
    // The step level, caption and buttonVisible keep their defaults, so the officers' buttons and
    // captions are hidden.
    std::array<UIGuildSet_MainUI::OfficerData, kOfficers> entries;
    for (int i = 0; i < kOfficers; ++i) {
        const GuildPlayerData& record = officers_[i];
        entries[i].name = record.name.str();
        entries[i].level = ToWordString(Word::Level) + std::to_string(record.level);
        entries[i].headIcon = record.headIcon;
        entries[i].headFrame = record.headFrame;
        // The class follows from the position, not from the record: index 0 is 1, index 1 is 2 and
        // the rest are 3. The order of the stored records therefore matters.
        entries[i].cls = i == 0 ? 1 : i == 1 ? 2 : 3;
    }
    page->setOfficer(entries.data(), kOfficers);
    // Plain members see the number of applicants but get no button to open them.
    page->setApplication(guild.applicantCount, kMostApplications, cls != eGUILD_CLASS_TYPE::Member);
    page->setKick(true);
    page->setDissolution(true);
    page->setDisband(true);
    // Must come last: the three calls before it turn on buttons whose rows this hides again for
    // the classes that lack them.
    page->setData(cls);
}

// Rows without a case here do nothing. Leaving and disbanding go through a message box, and their
// commands depend on its answer.
void CUIGuildSet_MainUI::touchSettingEvent(EGuildSetIconType row)
{
    auto* box = cuimessage::CUIMessageBox::getInstance();
    switch (row) {
    case EGuildSetIconType::Condition: CUIGuild_SetCondition::getInstance()->openUI(); break;
    case EGuildSetIconType::LeaderWord: CUIGuild_LeaderWord::getInstance()->openUI(); break;
    case EGuildSetIconType::Application: CUIGuild_SelectMember::getInstance()->openUI(); break;
    case EGuildSetIconType::Kick: CUIGuild_DeleteMember::getInstance()->openUI(); break;
    case EGuildSetIconType::Dissolution:
        box->show(ToWordString(Word::Leave), ToWordString(Word::LeaveAsk), [this](bool yes) { dissolution(yes); });
        break;
    case EGuildSetIconType::Disband:
        box->show(ToWordString(Word::Disband), ToWordString(Word::DisbandAsk), [this](bool yes) { disband(yes); });
        break;
    default: break;
    }
}

// Receives the answer of the box; a refusal sends nothing. This one leaves the guild, whereas
// disband breaks it up.
void CUIGuildSet_MainUI::dissolution(bool yes)
{
    if (yes)
        SEND_COMMAND(RequestLeaveGuild);
}

void CUIGuildSet_MainUI::disband(bool yes)
{
    if (yes)
        SEND_COMMAND(RequestBreakupGuild);
}

// The three officer classes share one screen, which is opened without being told the class; any
// other value is ignored.
void CUIGuildSet_MainUI::touchOfficerSettingEvent(eGUILD_CLASS_TYPE cls)
{
    if (cls == eGUILD_CLASS_TYPE::Leader || cls == eGUILD_CLASS_TYPE::Deputy || cls == eGUILD_CLASS_TYPE::Elder)
        CUIGuildSet_Officer::getInstance()->openUI();
}

} // namespace uicontroler
