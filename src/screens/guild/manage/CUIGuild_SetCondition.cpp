/*
 * Lets the player choose the guild's joining conditions from drop-down lists, stores them in the
 * player's guild record and sends that record. The set button reads the lists, writes their
 * choices to the record and passes a copy through the handler to the controller, which sends it.
 * The lists listen for touches only between reloadUIData and notifyCloseUI. The popup stays open
 * until setSuccess or the close button ends it.
 */
#include "screens/guild/manage/CUIGuild_SetCondition.h"

#include "ui/screen/View.h"

#include "data/player/Player.h"
#include "screens/guild/hall/GuildTexts.h"
#include "screens/guild/hall/GuildWidgets.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/screen/Toast.h"

namespace {

enum class Word {
    Ok = 1,
    Title = 54232,
    JoinMode = 54217,
    Stored = 54268,
};

// Passed to the lists as the distance they hang below their frames.
constexpr float kListDrop = 30;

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
        // lists_ already exists at this point: the base has loaded the layout and the member
        // initialisers have run before the body starts.
        setAnchorPoint({0, 0});
        blockTouches();
        onTap(button("Button_038"), [this] { onTouchCloseBtn(); });
        onTap(button("FrameBtn_054"), [this] { onTouchSetBtn(); });

        setCaptions({{"Word_1", Word::Title},
                     {"Word_2", guildtexts::ConditionLabel::Hours},
                     {"Word_3", guildtexts::ConditionLabel::Level},
                     {"Word_4", guildtexts::ConditionLabel::Activity},
                     {"Word_10", Word::JoinMode},
                     {"Word_12", Word::Ok}});
        setText("Word_6", "~");
        // These texts of the layout get no caption above, so they are hidden.
        setShown({"Word_5", "Word_7", "Word_8", "Word_9", "Word_11"}, false);
        loadPictures({"UI_000_049", "Frame_100"});
        // The five numbers match the frames named for lists_ below; i = 1 gives Frame_037_2_1, the
        // frame of the first list.
        for (int i = 1; i <= 5; ++i) {
            setPicture("Frame_037_2_" + std::to_string(i), "Frame_037_2.pkm");
            setPicture("UI_000_155_" + std::to_string(i), "UI_000_155.pkm");
            setPicture("FrameBtn_066_" + std::to_string(i), "FrameBtn_066.pkm");
        }
    }

    // The controller switches this with opening and closing, so that lists of a closed popup do
    // not react to touches.
    void switchDownListListner(bool on) { lists_.switchListener(on); }

private:
    void onTouchCloseBtn()
    {
        if (handlers_.close)
            handlers_.close();
    }

    void onTouchSetBtn()
    {
        // The player's record takes the choices at once and keeps them even when the server refuses, until the next
        // guild data replaces the record.
        GuildFullData& guild = GameObjs::player().guildFullData();
        // guild is a reference, so this line changes the player's own record. The handler takes
        // its argument by value and so receives a copy made after the change.
        guild.conditions = lists_.chosen();
        if (handlers_.set)
            handlers_.set(guild);
    }

    Handlers handlers_;
    // Each list hangs half a row below its frame.
    GuildConditionLists lists_{*this,
                               {"Frame_037_2_1", "Frame_037_2_2", "Frame_037_2_3", "Frame_037_2_4", "Frame_037_2_5"},
                               GuildConditionLists::Offers::OnlyConditions,
                               kListDrop};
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
    // An existing view would keep the choices of the last visit, so it is destroyed before the
    // base builds a new one.
    if (view())
        destroyUI(); // each opening starts from the first choices
    return ViewOwner::createUI();
}

void CUIGuild_SetCondition::notifyCloseUI()
{
    // Closing can be announced when no view exists, hence the test.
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
    // The whole record is sent, not just the conditions, so its other fields go out as the
    // player's record held them when the button was pressed.
    SEND_COMMAND(RequestSetGuildInfo, guild);
}

void CUIGuild_SetCondition::setSuccess()
{
    // An answer that arrives when the popup is gone or hidden is ignored, so it brings up no
    // toast.
    if (!view() || !view()->isVisible())
        return;
    showToast(Word::Stored);
    closeUI();
}

} // namespace uicontroler
