/*
 * Lets the player type the leader's word, stores it in the player's guild record and sends that
 * record to the server. Typing goes into a transparent edit box, whose delegate calls copy the
 * text into a visible text node lying beneath it. Ok hands the text of that node to the
 * controller, which cuts it to the byte limit, writes it to the record and queues the request. The
 * popup stays open until setSuccess or the close button ends it.
 */
#include "screens/guild/manage/CUIGuild_LeaderWord.h"

#include "ui/screen/View.h"

#include "data/player/Player.h"
#include "data/text/TextChecks.h"
#include "engine/widgets/EditBox.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"
#include "ui/common/UICommon.h"
#include "ui/screen/Toast.h"

using engine::EditBox;

namespace {

enum class Word { Ok = 1, Title = 54216, Placeholder = 54252, Stored = 54268 };

// Limits what the edit box takes. The record has a limit of its own in bytes, applied in
// pressOKBtn.
constexpr int kMostCharacters = 150;
constexpr float kTextWidth = 415;

} // namespace

class UIGuild_LeaderWord final : public View, public engine::EditBoxDelegate {
public:
    struct Handlers {
        std::function<void()> close;
        std::function<void(const std::string&)> confirm;
    };

    explicit UIGuild_LeaderWord(Handlers handlers)
        : View("GUI/UI_Guild/GuildSet_LeaderWord.ExportJson"), handlers_(std::move(handlers))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        onTap(button("Button_038"), [this] { onTouchCloseBtn(); });
        onTap(button("FrameBtn_054"), [this] { onTouchOKBtn(); });

        // The layout's own text is hidden and serves only as a measure: the message takes its
        // position from it, and the edit box both position and size.
        const engine::Widget* placeholder = find("Word_3");
        setShown("Word_3", false);
        message_ = engine::Text::create(ToWordString(Word::Placeholder), "Cambria.ttf", 20);
        message_->setAnchorPoint({0, 1});
        message_->setTextAreaSize({kTextWidth, 0});
        message_->setPosition(placeholder->getPosition() + engine::Vec2{0, -10});
        message_->setColor(engine::kWhite);
        message_->setCascadeOpacity(true);
        message_->setName("Message");
        root()->addChild(message_, 2);

        box_ = EditBox::create(placeholder->getContentSize());
        box_->setAnchorPoint({0, 1});
        box_->setPosition(placeholder->getPosition());
        box_->setFont("Cambria.ttf", 20);
        box_->setFontColor(engine::kWhite);
        box_->setInputMode(EditBox::InputMode::SingleLine);
        box_->setInputFlag(EditBox::InputFlag::CapitalSentences);
        box_->setReturnType(EditBox::ReturnType::Done);
        // The view is its own delegate, so edits reach the overrides below; without this the
        // message would not follow the typing.
        box_->setDelegate(this);
        box_->setOpacity(0); // the message text shows the typing
        box_->setCascadeOpacity(true);
        box_->setMaxLength(kMostCharacters);
        box_->setName("WordBox");
        // One layer above the message, which is added at 2.
        root()->addChild(box_, 3);

        setCaptions({{"Word_1", Word::Title}, {"Word_4", Word::Ok}});
        loadPictures({"UI_000_049", "Frame_100", "Frame_101"});
        updateWord();
    }

    /// The stored word, or the prompt when there is none.
    void updateWord()
    {
        // Read from the player's record at each call, so a word replaced by new guild data shows
        // at the next refresh.
        const std::string stored = GameObjs::player().guildFullData().leaderWords.str();
        message_->setText(stored.empty() ? ToWordString(Word::Placeholder) : stored);
    }

    std::string message() const { return message_->getText(); }

private:
    void editBoxEditingDidBegin(EditBox*) override { updateWord(); }
    // The box hands over its whole text at each change, so the message is replaced and not
    // appended to.
    void editBoxTextChanged(EditBox*, const std::string& text) override { message_->setText(text); }
    void editBoxReturn(EditBox*) override { message_->setText(message_->getText()); }

    void onTouchOKBtn()
    {
        if (handlers_.confirm)
            handlers_.confirm(message_->getText());
    }
    void onTouchCloseBtn()
    {
        if (handlers_.close)
            handlers_.close();
    }

    Handlers handlers_;
    engine::Text* message_ = nullptr;
    EditBox* box_ = nullptr;
};

namespace uicontroler {

engine::Node* CUIGuild_LeaderWord::makeView()
{
    return engine::make<UIGuild_LeaderWord>(UIGuild_LeaderWord::Handlers{
        .close = [this] { pressCloseBtn(); },
        .confirm = [this](const std::string& text) { pressOKBtn(text); },
    });
}

bool CUIGuild_LeaderWord::createUI()
{
    // createUI of the base then builds a new view, whose constructor calls updateWord.
    if (view())
        destroyUI(); // each opening shows the stored word afresh
    return ViewOwner::createUI();
}

void CUIGuild_LeaderWord::reloadUIData()
{
    if (view())
        view()->updateWord();
}

void CUIGuild_LeaderWord::pressOKBtn(const std::string& text)
{
    // The player's record takes the word at once and keeps it even when the server refuses, until the next guild
    // data replaces the record.
    GuildFullData& guild = GameObjs::player().guildFullData();
    guild.leaderWords = {};
    // The cut works in place, so it needs a copy of the constant argument.
    std::string word = text;
    // The box counts characters and this limit counts bytes, so text the box accepts can still be
    // too long. For example, 60 characters of three bytes each take 180 bytes, and the cut to 150
    // leaves 50 of them.
    LimitStringLengthAndCutOffByByte(word, static_cast<int>(kMostBytes));
    guild.leaderWords = word;
    // The record goes out as it stands when the command runs.
    GameLogic::Instance().SendCommand(
        "RequestSetGuildInfo", [] { RequestSetGuildInfo(GameObjs::player().guildFullData()); }, true, false);
}

void CUIGuild_LeaderWord::setSuccess()
{
    // The answer may come after the player has closed the popup, and then there is neither a toast
    // nor anything to close.
    if (!view() || !view()->isVisible())
        return;
    showToast(Word::Stored);
    closeUI();
}

} // namespace uicontroler
