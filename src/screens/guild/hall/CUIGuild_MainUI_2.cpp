/*
 * Runs two screens for a player without a guild: a page with three buttons, and a search form. The
 * page's buttons open the founding popup, send a request for suggestions, or open the form. The
 * form gathers a name and the chosen conditions into one filter, which goes through its handler to
 * the controller and from there into the search request. The form's condition lists are switched
 * off and on by the controller's close and reload notices.
 */
#include "screens/guild/hall/CUIGuild_MainUI_2.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "engine/widgets/EditBox.h"
#include "screens/guild/hall/CUIGuildBuild.h"
#include "screens/guild/hall/GuildTexts.h"
#include "screens/guild/hall/GuildWidgets.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"

using engine::EditBox;

namespace {

enum class Word {
    OpensAtLevel = 64,
    Title = 54264,
    Build = 54226,
    Suggest = 54227,
    Search = 54228,
    NamePrompt = 54231,
    Name = 54250,
    JoinMode = 54253,
    Conditions = 54254,
};

constexpr int kMostNameCharacters = 24;
constexpr float kListDrop = 60;

} // namespace

class UIGuild_MainUI_2 final : public View {
public:
    struct Handlers {
        std::function<void()> build, suggest, search;
    };

    explicit UIGuild_MainUI_2(Handlers handlers) : View("GUI/UI_Guild/Guild_MainUI_2.ExportJson")
    {
        setAnchorPoint({0, 0});
        blockTouches();
        // The pairs refer to the handlers in the parameter, which is enough while the loop below
        // runs.
        const std::pair<const char*, std::function<void()>&> buttons[] = {{"FrameBtn_054_1", handlers.build},
                                                                          {"FrameBtn_054_2", handlers.suggest},
                                                                          {"FrameBtn_054_3", handlers.search}};
        for (auto& [name, action] : buttons) {
            setPicture(name, "FrameBtn_054.pkm");
            // The capture makes a copy of the handler. Keeping the reference instead would leave
            // it dangling once the constructor ends.
            onTap(name, [action = action] {
                if (action)
                    action();
            });
        }
        setCaptions(
            {{"Word_1", Word::Title}, {"Word_2", Word::Build}, {"Word_3", Word::Suggest}, {"Word_4", Word::Search}});
        loadPictures({"UI_000_049", "Frame_100"});
    }
};

class UIGuild_Search final : public View {
public:
    struct Handlers {
        std::function<void()> close;
        std::function<void(const GuildView&)> search;
    };

    explicit UIGuild_Search(Handlers handlers)
        : View("GUI/UI_Guild/GuildSearch.ExportJson"), handlers_(std::move(handlers))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        onTap(button("Button_038"), [this] {
            if (handlers_.close)
                handlers_.close();
        });
        onTap(button("FrameBtn_054"), [this] { onTouchSearchBtn(); });
        for (int i = 1; i <= 5; ++i) {
            setPicture("FrameBtn_066_" + std::to_string(i), "FrameBtn_066.pkm");
            setPicture("UI_000_155_" + std::to_string(i), "UI_000_155.pkm");
        }
        // Six frames: the first holds the name box, the other five belong to the condition lists.
        for (int i = 1; i <= 6; ++i)
            setPicture("Frame_037_2_" + std::to_string(i), "Frame_037_2.pkm");
        loadPictures({"UI_000_049", "Frame_100"});

        // The name box takes its size, anchor and position from this frame, so it follows the
        // layout; it is then moved 10 to the right so that the text does not begin on the frame's
        // edge.
        const engine::Widget* nameFrame = find("Frame_037_2_1");
        name_ = EditBox::create(nameFrame->getContentSize());
        name_->setAnchorPoint(nameFrame->getAnchorPoint());
        name_->setFont("DroidSans", 20);
        name_->setFontColor(engine::kBlack);
        name_->setPlaceholderFontColor(engine::kBlack);
        // A real placeholder, unlike the prompt text in the founding popup: an untouched box
        // returns an empty name, and no comparison with the prompt is needed.
        name_->setPlaceholder(ToWordString(Word::NamePrompt));
        name_->setMaxLength(kMostNameCharacters);
        name_->setInputMode(EditBox::InputMode::SingleLine);
        name_->setInputFlag(EditBox::InputFlag::CapitalSentences);
        name_->setReturnType(EditBox::ReturnType::Default);
        name_->setCascadeOpacity(true);
        name_->setName("NameBox");
        addAt(root(), name_, nameFrame->getPosition() + engine::Vec2{10, 0}, 3);

        setCaptions({{"Word_1", Word::Search},
                     {"Word_2", Word::Name},
                     {"Word_3", guildtexts::ConditionLabel::Hours},
                     {"Word_4", guildtexts::ConditionLabel::Level},
                     {"Word_5", guildtexts::ConditionLabel::Activity},
                     {"Word_6", Word::JoinMode},
                     {"Word_14", Word::Conditions}});
        setText("Word_9", "~");
        setShown({"Word_7", "Word_8", "Word_10", "Word_11", "Word_12", "Word_13"}, false);
    }

    // Passes the switch on to all the condition lists; the controller calls it with false on a
    // close notice and with true on a reload.
    void switchDownListListner(bool on) { lists_.switchListener(on); }

private:
    void onTouchSearchBtn()
    {
        // The braces clear the filter, so the fields that the form does not offer keep their
        // default values.
        GuildView filter{};
        filter.name = name_->getText(); // cut to whole characters that fit the field
        filter.conditions = lists_.chosen();
        if (handlers_.search)
            handlers_.search(filter);
    }

    // The members are initialised in this order, after the View base has loaded the layout and
    // before the constructor's body. The lists below can therefore find their frames by name, and
    // they are destroyed before the base and its nodes.
    Handlers handlers_;
    // Each list hangs a whole row below its frame.
    GuildConditionLists lists_{*this,
                               {"Frame_037_2_2", "Frame_037_2_3", "Frame_037_2_4", "Frame_037_2_5", "Frame_037_2_6"},
                               GuildConditionLists::Offers::Any,
                               kListDrop};
    EditBox* name_ = nullptr;
};

namespace uicontroler {

engine::Node* CUIGuild_MainUI_2::makeView()
{
    return engine::make<UIGuild_MainUI_2>(UIGuild_MainUI_2::Handlers{
        .build = [this] { touchBuildBtnEvent(); },
        .suggest = [this] { touchSuggestBtnEvent(); },
        .search = [this] { touchSearchBtnEvent(); },
    });
}

void CUIGuild_MainUI_2::touchBuildBtnEvent()
{
    // The same table value serves twice: it is the condition that the player must meet, and the
    // number shown in the message when the player does not.
    if (CheckCommonValueCondition(&GameObjs::player(), FeatureValue::GuildFounding))
        CUIGuildBuild::getInstance()->openUI(EGuildBuildType::Found);
    else
        showToast(composeUIWord(Word::OpensAtLevel, GetCommonValueValueByTableID(FeatureValue::GuildFounding)));
}

void CUIGuild_MainUI_2::touchSuggestBtnEvent()
{
    // Only the request is sent here; the page itself does not change.
    SEND_COMMAND(RequestRecommandGuild);
}

void CUIGuild_MainUI_2::touchSearchBtnEvent()
{
    CUIGuild_Search::getInstance()->openUI();
}

bool CUIGuild_Search::openUI()
{
    // A form that is already on top is kept with everything typed into it, and the false tells the
    // caller that nothing was opened.
    if (isOnTop())
        return false;
    // The old view has to go first, so that makeView builds a fresh form instead of the earlier
    // choices being shown again.
    destroyUI();
    return Screen::openUI();
}

engine::Node* CUIGuild_Search::makeView()
{
    return engine::make<UIGuild_Search>(UIGuild_Search::Handlers{
        .close = [this] { pressCloseBtn(); },
        .search = [this](const GuildView& filter) { pressSearchBtn(filter); },
    });
}

// The filter is sent as it comes, so an empty name reaches the request too.
void CUIGuild_Search::pressSearchBtn(const GuildView& filter)
{
    SEND_COMMAND(RequestSearchGuild, filter);
}

// The lists stop listening here and start again only in reloadUIData. The two calls belong
// together: without the second, a form that is shown again would have lists that do not react.
void CUIGuild_Search::notifyCloseUI()
{
    if (view())
        view()->switchDownListListner(false);
}

void CUIGuild_Search::reloadUIData()
{
    // The notice can come when no form has been built, hence the test.
    if (view())
        view()->switchDownListListner(true);
}

} // namespace uicontroler
