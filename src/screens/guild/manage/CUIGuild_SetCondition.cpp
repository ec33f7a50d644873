#include "screens/guild/manage/CUIGuild_SetCondition.h"

#include "ui/screen/View.h"

#include "data/player/Player.h"
#include "screens/guild/hall/GuildTexts.h"
#include "screens/guild/hall/GuildWidgets.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/DropDownLists.h"

using CustomDropDownListBox::DropDownList;

namespace {

enum class Word {
    Ok = 1,
    Title = 54232,
    Hours = 54209,
    Level = 54210,
    Activity = 54215,
    JoinMode = 54217,
    Stored = 54268,
};

constexpr engine::Size kHourRow{145, 60};
constexpr engine::Size kWideRow{350, 60};
constexpr int kHourStep = 3;
constexpr int kDayHours = 24;

} // namespace

class UIGuild_SetCondition final : public View {
public:
    struct Handlers {
        std::function<void()> close;
        std::function<void(GuildFullData)> set;
    };

    explicit UIGuild_SetCondition(Handlers handlers)
        : View("GUI/UI_Guild/GuildSet_Condition.ExportJson"), handlers_(std::move(handlers))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        onTap(button("Button_038"), [this] { onTouchCloseBtn(); });
        onTap(button("FrameBtn_054"), [this] { onTouchSetBtn(); });

        std::vector<std::string> hours;
        for (int hour = 0; hour < kDayHours + 1; hour += kHourStep)
            hours.push_back(guildtexts::hour(hour));
        const auto words = [](std::initializer_list<int> ids) {
            std::vector<std::string> texts;
            for (int id : ids)
                texts.push_back(ToWordString(WordId(id)));
            return texts;
        };
        from_ = addList("Frame_037_2_1", hours, kHourRow, 1, 50);
        to_ = addList("Frame_037_2_2", hours, kHourRow, 2, 50);
        level_ = addList("Frame_037_2_3", words({54214, 54213, 54212, 54211}), kWideRow, 0, 45);
        activity_ = addList("Frame_037_2_4", words({54241, 54242, 54243}), kWideRow, 0, 40);
        joinType_ = addList("Frame_037_2_5", words({54220, 54221}), kWideRow, 0, 35);

        setCaptions({{"Word_1", Word::Title},
                     {"Word_2", Word::Hours},
                     {"Word_3", Word::Level},
                     {"Word_4", Word::Activity},
                     {"Word_10", Word::JoinMode},
                     {"Word_12", Word::Ok}});
        setText("Word_6", "~");
        setShown({"Word_5", "Word_7", "Word_8", "Word_9", "Word_11"}, false);
        loadPictures({"UI_000_049", "Frame_100"});
        for (int i = 1; i <= 5; ++i) {
            setPicture("Frame_037_2_" + std::to_string(i), "Frame_037_2.pkm");
            setPicture("UI_000_155_" + std::to_string(i), "UI_000_155.pkm");
            setPicture("FrameBtn_066_" + std::to_string(i), "FrameBtn_066.pkm");
        }
    }

    void switchDownListListner(bool on)
    {
        for (DropDownList* list : {from_, to_, level_, activity_, joinType_})
            list->switchListener(on);
    }

private:
    /// Each list hangs half a row below its frame.
    DropDownList* addList(const char* frameName, const std::vector<std::string>& rows, engine::Size rowSize,
                          int selected, int z)
    {
        return addConditionList(*this, frameName, rows, rowSize, selected, z, rowSize.height / 2);
    }

    void onTouchCloseBtn()
    {
        if (handlers_.close)
            handlers_.close();
    }

    void onTouchSetBtn()
    {
        // A copy: the player's record takes the conditions from the server's answer.
        GuildFullData guild = GameObjs::player().guildFullData();
        guild.conditions.fromHour = static_cast<u8>(from_->getSelectedIndex() * kHourStep % kDayHours);
        guild.conditions.toHour = static_cast<u8>(to_->getSelectedIndex() * kHourStep % kDayHours);
        guild.conditions.level = static_cast<EGuildLevel>(level_->getSelectedIndex() + 1);
        guild.conditions.activity = static_cast<EGuildActive>(activity_->getSelectedIndex() + 1);
        guild.conditions.joinType = static_cast<eGUILD_JOIN_TYPE>(joinType_->getSelectedIndex() + 1);
        if (handlers_.set)
            handlers_.set(guild);
    }

    Handlers handlers_;
    DropDownList* from_ = nullptr;
    DropDownList* to_ = nullptr;
    DropDownList* level_ = nullptr;
    DropDownList* activity_ = nullptr;
    DropDownList* joinType_ = nullptr;
};

namespace uicontroler {

engine::Node* CUIGuild_SetCondition::makeView()
{
    return engine::make<UIGuild_SetCondition>(UIGuild_SetCondition::Handlers{
        .close = [this] { pressCloseBtn(); },
        .set = [this](const GuildFullData& guild) { pressSetBtn(guild); },
    });
}

bool CUIGuild_SetCondition::createUI()
{
    if (view())
        destroyUI(); // each opening starts from the first choices
    return ViewOwner::createUI();
}

void CUIGuild_SetCondition::notifyCloseUI()
{
    if (view())
        view()->switchDownListListner(false);
}

void CUIGuild_SetCondition::reloadUIData()
{
    if (view())
        view()->switchDownListListner(true);
}

void CUIGuild_SetCondition::pressSetBtn(const GuildFullData& guild)
{
    SEND_COMMAND(RequestSetGuildInfo, guild);
}

void CUIGuild_SetCondition::setSuccess()
{
    if (!view() || !view()->isVisible())
        return;
    showToast(Word::Stored);
    closeUI();
}

} // namespace uicontroler
