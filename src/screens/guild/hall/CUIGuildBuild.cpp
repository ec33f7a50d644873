/*
 * Lets the player pick an emblem and type a name, then asks the server to found a guild. The view
 * keeps the picked frame, background and symbol and, at every arrow press, redraws both the
 * picker's picture and the emblem preview. The build button leads to a yes/no box first; a yes
 * passes the picks and the name through the handlers to the controller, which tests the name and
 * sends the request. The controller keeps the popup's type and gives it to the view, where it
 * decides whether the name parts are shown.
 */
#include "screens/guild/hall/CUIGuildBuild.h"

#include "data/rules/CommonValue.h"
#include "data/text/TextChecks.h"
#include "engine/widgets/EditBox.h"
#include "screens/guild/hall/UIGuildMark.h"
#include "session/Commands.h"
#include "session/requests/GuildRequests.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"

using engine::EditBox;

namespace {

enum class Word {
    Yes = 1,
    No = 2,
    NameRefused = 958,
    Title = 54226,
    EmblemTitle = 54270,
    Name = 54250,
    NamePrompt = 54231,
    Emblem = 54207,
    Price = 54251,
    AskTitle = 54266,
    Ask = 54267,
};

constexpr int kPriceValue = 89;
constexpr std::size_t kMostNameBytes = 47; // the field's 48 bytes hold the terminating zero too
// The box counts characters while the record counts bytes, so this limit does not replace the byte
// test before sending: 30 characters of three bytes each would take 90 bytes.
constexpr int kMostNameCharacters = 30;
constexpr engine::Vec2 kMarkPlace{116, 506};
constexpr float kMarkScale = 0.9f;

/// The step wraps the index around within 1 to `count`.
int stepped(int index, int step, int count)
{
    // Without this test a count of 0 would divide by zero in the remainder below.
    if (count < 1)
        return index;
    // The remainder can come out as 0 or negative, and the loop lifts it back into the range. With
    // 5 pictures, a step of -1 from 1 gives 0 and then 5; a step of 1 from 4 also gives 0 and then
    // 5; a step of 1 from 5 gives 6 % 5 = 1.
    int next = (index + step) % count;
    while (next < 1)
        next += count;
    return next;
}

} // namespace

class UIGuildBuild final : public View, public engine::EditBoxDelegate {
public:
    struct Handlers {
        std::function<void(int symbol, int frame, int background, const std::string& name)> build;
        std::function<void()> close;
    };

    explicit UIGuildBuild(Handlers handlers)
        : View("GUI/UI_Guild/GuildBuild.ExportJson"), handlers_(std::move(handlers))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        find("Frame_100")->setTouchEnabled(true);
        onTap(image("UI_000_049"), [this] { touchCloseBtn(); });
        // The preview may fail to be created; mark_ then stays null, and the setters test for that
        // before they use it.
        if ((mark_ = UIGuildMark::createWithParam(1, 1, 1)))
            find("MarkGrid")->addChild(mark_);
        // Part 0 is the frame, 1 the background and 2 the symbol. Each part has two arrows, one
        // stepping back and one stepping forward.
        const struct {
            const char* name;
            int part;
            int step;
        } arrows[] = {{"FrameBtn_066_1", 0, -1}, {"FrameBtn_066_2", 0, 1},  {"FrameBtn_066_3", 1, -1},
                      {"FrameBtn_066_4", 1, 1},  {"FrameBtn_066_5", 2, -1}, {"FrameBtn_066_6", 2, 1}};
        for (const auto& arrow : arrows) {
            setPicture(arrow.name, "FrameBtn_066.pkm");
            // Part and step are copied into the callback because the table is gone once the
            // constructor ends.
            onTap(arrow.name, [this, part = arrow.part, step = arrow.step] {
                if (part == 0)
                    touchSelectFrameBtn(step);
                else if (part == 1)
                    touchSelectBgBtn(step);
                else
                    touchSelectPicBtn(step);
            });
        }
        setPicture("FrameBtn_054", "FrameBtn_054.pkm");
        onTap("FrameBtn_054", [this] { touchBuildBtn(); });
        onTap(button("Button_038"), [this] { touchCloseBtn(); });
        // The price is read once, when the view is built; setUIType does not refresh it.
        setNumber("Word_5", GetCommonValueValueByTableID(kPriceValue));
        setShown("Word_3", false);

        const engine::Size boxSize{278, 23};
        name_ = EditBox::create(boxSize);
        name_->setAnchorPoint({0, 0.5f});
        name_->setFont("DroidSans", 20);
        name_->setFontColor(engine::kBlack);
        name_->setMaxLength(kMostNameCharacters);
        name_->setInputMode(EditBox::InputMode::SingleLine);
        name_->setInputFlag(EditBox::InputFlag::CapitalSentences);
        name_->setReturnType(EditBox::ReturnType::Done);
        name_->setDelegate(this);
        name_->setName("NameBox");
        addAt(root(), name_, {252, 811}, 5);
        // The prompt is put in as ordinary text, not as a placeholder, so an untouched box returns
        // the prompt as its text. touchBuildBtn relies on this to notice a missing name.
        name_->setText(ToWordString(Word::NamePrompt));

        setCaptions(
            {{"Word_1", Word::Title}, {"Word_2", Word::Name}, {"Word_4", Word::Emblem}, {"Word_6", Word::Price}});
        loadPictures({"UI_000_049", "Frame_100", "Frame_101", "Frame_037_1", "UI_036_001"});
        for (int i = 1; i <= 6; ++i)
            loadPictures({std::string_view("UI_000_155_" + std::to_string(i))});
        for (int i = 1; i <= 4; ++i)
            setPicture("Frame_037_2_" + std::to_string(i), "Frame_037_2.pkm");
    }
    // Takes the view's pointer out of the box before the view's own parts are destroyed, so that
    // no edit callback can reach a dead view.
    ~UIGuildBuild() override { name_->setDelegate(nullptr); }

    // May be called again on a view that is already shown: both branches set the captions, the
    // visibility and the emblem's scale, so one type replaces the other.
    void setUIType(EGuildBuildType type)
    {
        type_ = type;
        if (type == EGuildBuildType::Found) {
            setWord("Word_1", Word::Title);
            setWord("Word_6", Word::Price);
            setShown({"Word_2", "Word_4"}, true);
            find("MarkGrid")->setPosition(kMarkPlace);
            find("MarkGrid")->setScale(kMarkScale);
            name_->setVisible(true);
        } else if (type == EGuildBuildType::EmblemOnly) {
            setWord("Word_1", Word::EmblemTitle);
            setWord("Word_6", WordId(1));
            setShown({"Word_2", "Word_4"}, false);
            find("MarkGrid")->setScale(1);
            name_->setVisible(false);
        }
    }

    void initGuildIcon(int frame, int background, int symbol)
    {
        const auto within = [](int index, int count) { return count > 0 ? index % count : index; };
        frame_ = within(frame, UIGuildMark::frameCount());
        background_ = within(background, UIGuildMark::backgroundCount());
        symbol_ = within(symbol, UIGuildMark::symbolCount());
        // background_ has to be set before this call, because a valid frame redraws the background
        // from it. That is why the background needs no call of its own here.
        setFrameByIndex(frame_);
        setPicByIndex(symbol_);
    }

    // An index out of range leaves the stored pick and the picker's picture as they were, but is
    // still handed to the preview.
    void setFrameByIndex(int frame)
    {
        if (frame >= 1 && frame <= UIGuildMark::frameCount()) {
            frame_ = frame;
            setPicture("UI_059_001_2", "UI_059_001_" + std::to_string(frame) + ".pkm");
            // The background's picture depends on the frame as well, so it is drawn again for the
            // new frame. frame_ must already hold the new value at this point.
            setBgByIndex(background_);
        }
        if (mark_)
            mark_->setFrameByIndex(frame);
    }
    void setBgByIndex(int background)
    {
        if (background >= 1 && background <= UIGuildMark::backgroundCount()) {
            background_ = background;
            setPicture("UI_059_005_2",
                       "UI_059_005_" + std::to_string(UIGuildMark::backgroundPicture(frame_, background)) + ".pkm");
        }
        if (mark_)
            mark_->setBgByIndex(background);
    }
    void setPicByIndex(int symbol)
    {
        if (symbol >= 1 && symbol <= UIGuildMark::symbolCount()) {
            symbol_ = symbol;
            setPicture("UI_059_002_2", "UI_059_002_" + std::to_string(symbol) + ".pkm");
        }
        if (mark_)
            mark_->setPicByIndex(symbol);
    }

    // The box keeps its prompt while it is empty.
    void editBoxEditingDidBegin(EditBox* box) override { box->setText(""); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override { putPromptBack(box, text); }
    void editBoxEditingDidEnd(EditBox* box) override { putPromptBack(box, box->getText()); }

private:
    // Both edit callbacks end here, so clearing the box brings back the text that touchBuildBtn
    // takes for "no name".
    void putPromptBack(EditBox* box, const std::string& text)
    {
        if (text.empty())
            box->setText(ToWordString(Word::NamePrompt));
    }

    // The three steps start from the stored pick, and the setter stores the result, so repeated
    // presses go round all the pictures.
    void touchSelectFrameBtn(int step) { setFrameByIndex(stepped(frame_, step, UIGuildMark::frameCount())); }
    void touchSelectBgBtn(int step) { setBgByIndex(stepped(background_, step, UIGuildMark::backgroundCount())); }
    void touchSelectPicBtn(int step) { setPicByIndex(stepped(symbol_, step, UIGuildMark::symbolCount())); }

    void touchBuildBtn()
    {
        if (type_ != EGuildBuildType::Found)
            return;
        if (name_->getText() == ToWordString(Word::NamePrompt)) {
            showToast(Word::NamePrompt);
            return;
        }
        // The name is copied when the question is asked, so the answer applies to this name even
        // if the box changes meanwhile.
        guildName_ = name_->getText();
        auto* box = cuimessage::CUIMessageBox::getInstance();
        box->show(ToWordString(Word::AskTitle), ToWordString(Word::Ask), [this](bool yes) { buildGuild(yes); });
        box->setBtnTypeAndWord(UIMessageBox::EBtnType::TwoButtons, ToWordString(Word::Yes), ToWordString(Word::No));
    }
    void touchCloseBtn()
    {
        // Calling an empty std::function would throw, so a handler that was not supplied is passed
        // over.
        if (handlers_.close)
            handlers_.close();
    }
    // A "no" ends here without any change. The emblem is read at the moment of the answer, whereas
    // the name is the copy taken before the question.
    void buildGuild(bool yes)
    {
        if (yes && handlers_.build)
            handlers_.build(symbol_, frame_, background_, guildName_);
    }

    Handlers handlers_;
    EGuildBuildType type_ = EGuildBuildType::Found;
    // The three picks start at 1, like the values given to the preview, so picker and preview
    // agree before the first press.
    int frame_ = 1;
    int background_ = 1;
    int symbol_ = 1;
    std::string guildName_;
    UIGuildMark* mark_ = nullptr;
    EditBox* name_ = nullptr;
};

namespace uicontroler {

CUIGuildBuild::CUIGuildBuild()
{
    setShowInfoBar(true);
    settings().enter = UIAnimation::Pop;
}

bool CUIGuildBuild::openUI(EGuildBuildType type)
{
    // Stored before opening because makeView and reloadUIData both read the type from here.
    type_ = type;
    return Screen::openUI();
}

engine::Node* CUIGuildBuild::makeView()
{
    auto* view = engine::make<UIGuildBuild>(UIGuildBuild::Handlers{
        .build = [this](int symbol, int frame, int background,
                        const std::string& name) { touchBuildBtnEvent(symbol, frame, background, name); },
        .close = [this] { touchCloseBtnEvent(); },
    });
    view->setUIType(type_);
    view->initGuildIcon(1, 1, 1);
    return view;
}

// Only the type is applied again; the picked emblem and the typed name stay as they are.
void CUIGuildBuild::reloadUIData()
{
    view()->setUIType(type_);
}

void CUIGuildBuild::touchBuildBtnEvent(int symbol, int frame, int background, const std::string& name)
{
    if (type_ != EGuildBuildType::Found)
        return;
    // The tests come before anything is copied, so that a long name is refused rather than cut.
    std::string masked = name;
    // The word test gets its own copy, so the name that is sent stays as typed. The size is in
    // bytes: 15 characters of three bytes make 45 and pass, 16 make 48 and are refused.
    if (replaceBanWord_V2_1(masked) || isSignExist(name) || name.size() > kMostNameBytes || name.empty()) {
        showToast(Word::NameRefused);
        return;
    }
    // The braces clear the whole record, so the fields not set here go out with their default
    // values.
    GuildFullData guild{};
    guild.name = name;
    // Each index is narrowed to one byte and must stay within 0 to 255; 256 would become 0.
    guild.emblem = {
        .symbol = static_cast<u8>(symbol), .frame = static_cast<u8>(frame), .background = static_cast<u8>(background)};
    SEND_COMMAND(RequestCreateGuild, guild);
}

} // namespace uicontroler
