#include "screens/missions/replay/CUIAlmostTrue.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "screens/missions/story/CUIStoryTalk.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/I18NUtils.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

using namespace almosttrue;

namespace {

enum class Word { Skip = 59, Chapter = 400, Truth = 421, Replay = 422, Opening = 423, OpeningNote = 424 };

constexpr float kTextHeight = 2500;
constexpr float kFirstLine = kTextHeight - 5;
constexpr float kWrap = 30;
constexpr float kNewLine = 60;
constexpr float kFontSize = 22;
constexpr const char* kFont = "Cambria.ttf";
constexpr engine::Color kDefault{255, 164, 103};
constexpr engine::Color kRed{126, 195, 250};
constexpr engine::Color kPurple{216, 147, 255};
constexpr engine::Color kLocked{150, 150, 150};
constexpr float kTypeSeconds = 0.05f;
constexpr float kFadeRevealSeconds = 1;
constexpr float kFadeSeconds = 0.8f;
constexpr int kPassedChapterStages = 20;
constexpr float kReplayButtonsPause = 0.5f;
constexpr int kGuideType = 302;
constexpr int kGuideFlag = 684;

constexpr float kCoverFadeSeconds = 1.2f;
constexpr float kWordsSeconds = 49.3f;
constexpr float kCoverCloseSeconds = 3;
constexpr float kWordsDelay = 1.2f;
constexpr float kClosedSeconds = 3;

/// How much of a chapter's text the player may read: more on the harder difficulties.
enum class Mode { Plain = 1, Coloured = 2, All = 3 };

std::string firstPart(WordId word, std::string_view fallback)
{
    const auto* record = TABLES::UIWord::find(word.value());
    return record ? std::string(record->text.view()) : std::string(fallback);
}

bool sameColour(engine::Color a, engine::Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool passed(const LevelProgress& progress, int chapter, int stepNeeded)
{
    return progress.chapterId > chapter || (progress.chapterId == chapter && progress.step >= stepNeeded);
}

} // namespace

namespace almosttrue {

std::size_t bytesOfCharacters(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    for (std::size_t counted = 0; at < text.size() && counted < characters; ++counted) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        at = std::min(text.size(), at + length);
    }
    return at;
}

std::size_t cutSegment(std::string_view segment, float x, float width)
{
    const float room = kLineWidth - (x - kLineStart);
    const auto widthOf = [&](std::size_t bytes) {
        return segment.empty() ? 0 : width * static_cast<float>(bytes) / static_cast<float>(segment.size());
    };
    if (widthOf(segment.size()) <= room)
        return segment.size();
    std::size_t length = segment.size();
    while (length > 0 && widthOf(length) > room) {
        std::size_t cut = length - 1;
        while (cut > 0 && segment[cut] != ' ' && !(static_cast<unsigned char>(segment[cut]) >= 0xC0))
            --cut;
        length = cut;
    }
    if (length > 0 || x > kLineStart)
        return length;
    // Nothing to break at, at the start of a line: as many whole characters as fit, and at least one.
    std::size_t characters = 1;
    while (bytesOfCharacters(segment, characters + 1) > bytesOfCharacters(segment, characters) &&
           widthOf(bytesOfCharacters(segment, characters + 1)) <= room)
        ++characters;
    return bytesOfCharacters(segment, characters);
}

std::optional<float> scrollToShow(float inner, float shown, float top, float height)
{
    if (inner - 5 - top + height <= shown)
        return std::nullopt;
    // The inner container moves down by the widget's bottom, so that the bottom meets the view's.
    return std::clamp(height - top, std::min(0.0f, shown - inner), 0.0f);
}

} // namespace almosttrue

/// A text that is shown a character at a time, or faded in.
struct TextItem {
    engine::Text* widget = nullptr;
    std::string text;
    engine::Color colour;
};

class UIAlmostTrue final : public View {
public:
    explicit UIAlmostTrue(std::function<void()> close);

    void setPage1Com(int chapters);
    void setType(int pageType);
    void setAMT(int chapter);
    void setOnActive();

private:
    void touchCloseBtn();
    void touchAlmostTrue(int row);
    void touchReplayBtn(int row);
    void replayStory();
    void setStoryBG(int scheduleId);
    void playOpening();
    void touchSkipBtn();
    void setContent();
    void setSentence();
    void showSentence();
    void touchUI();
    void keepInView(const engine::Text& widget);
    bool allows(engine::Color colour) const;

    std::function<void()> close_;
    int pageType_ = 1;
    Panel list_ = panel("Page_1");
    Panel page_ = panel("Page_2");
    engine::ScrollView* rows_ = list_.find<engine::ScrollView>("ScrollView");
    engine::ScrollView* text_ = page_.find<engine::ScrollView>("ScrollView");
    std::vector<engine::Button*> replayButtons_;

    std::deque<std::string> words_;
    std::size_t offset_ = 0;
    engine::Vec2 place_{kLineStart, kFirstLine};
    engine::Color colour_ = kDefault;
    Mode mode_ = Mode::Plain;
    bool animate_ = true;
    std::deque<TextItem> pending_;
    std::size_t typed_ = 0;
    engine::Text* last_ = nullptr;

    std::deque<int> schedules_;
    int sceneShown_ = 0;
    engine::Node* background_ = nullptr;

    engine::Widget* touchLayer_ = nullptr;
    CustomSpAnim* openingPictures_ = nullptr;
    CustomSpAnim* openingWords_ = nullptr;
    engine::ImageView* cover_ = nullptr;
    engine::Button* skip_ = nullptr;
};

UIAlmostTrue::UIAlmostTrue(std::function<void()> close)
    : View("GUI/UI_StagePage/AMT.ExportJson"), close_(std::move(close))
{
    setAnchorPoint({0, 0});
    swallowTouches(image("Frame_008"));
    onTap(image("UI_000_049"), [this] { touchCloseBtn(); });
    onTap(button("Button_038"), [this] { touchCloseBtn(); });
    rows_->setTouchEnabled(true);
    rows_->setClippingEnabled(true);
    list_.setWord("Word", Word::Opening);
    onTap(page_.image("Frame_101"), [this] { touchUI(); });
    text_->setDirection(engine::ScrollView::Direction::None);
    text_->setTouchEnabled(false);
    text_->setClippingEnabled(true);
    text_->setInnerContainerSize({text_->getContentSize().width, kTextHeight});
    setPicture("UI_000_104_1", "UI_000_104.pkm");
    setPicture("UI_000_104_2", "UI_000_104.pkm");

    const engine::Viewport& screen = engine::viewport();
    touchLayer_ = engine::make<engine::Layout>();
    touchLayer_->setContentSize(screen.visibleSize());
    touchLayer_->setPosition(screen.visibleOrigin());
    touchLayer_->setAnchorPoint({0, 0});
    onTap(touchLayer_, [this] { skip_->setVisible(!skip_->isVisible()); });
    addChild(hidden(touchLayer_), 30);
    openingPictures_ = CustomSpAnim::createWithFile("GUI/Op_Story/bg/op_bg.json", "GUI/Op_Story/bg/op_bg.atlas", 1,
                                                    CustomSpAnim::EReplacement::Empty);
    openingWords_ = CustomSpAnim::createWithFile(I18NUtils::appendI18nPath("opStory/op_text.json"),
                                                 I18NUtils::appendI18nPath("opStory/op_text.atlas"), 1,
                                                 CustomSpAnim::EReplacement::Empty);
    for (CustomSpAnim* skeleton : {openingPictures_, openingWords_})
        if (skeleton)
            addChild(hidden(skeleton), 31);
    cover_ = makeImage("UI_000_049.pkm");
    cover_->setScaleX(20);
    cover_->setScaleY(35.5f);
    cover_->setAnchorPoint({0, 0});
    cover_->setColor(engine::kBlack);
    addChild(hidden(cover_), 32);
    skip_ = engine::Button::create();
    ::setPicture(skip_, "FrameBtn_054.pkm");
    skip_->setCapInsets({{50, 40}, {1, 1}});
    skip_->setContentSize({120, 80});
    skip_->setPosition({575, 1090 - screen.cutOff()});
    skip_->setName("SkipButton");
    onTap(skip_, [this] { touchSkipBtn(); });
    auto* label = engine::Text::create(ToWordString(Word::Skip), "BernardMTCondensed.ttf", 20);
    label->setPosition({60, 40});
    skip_->addChild(label);
    addChild(hidden(skip_), 31);
    setType(1);
}

void UIAlmostTrue::setType(int pageType)
{
    pageType_ = pageType;
    setShown("Page_1", pageType == 1);
    setShown("Page_2", pageType == 0);
}

void UIAlmostTrue::setPage1Com(int chapters)
{
    rows_->removeAllChildren();
    replayButtons_.clear();
    rows_->jumpToTop();
    const LevelProgress progress = GameObjs::player().levelInfo().getLevelProgress(LevelType::Normal);
    for (int row = 0; row <= chapters; ++row) {
        const Panel line = Panel::load("GUI/UI_StagePage/AMT_Page1_com.ExportJson");
        engine::Widget* root = line.root();
        if (!root)
            return;
        const float height = root->getContentSize().height;
        // A short list starts at the top of the page.
        const float inner = std::max(static_cast<float>(chapters + 1) * height, rows_->getContentSize().height);
        if (row == 0)
            rows_->setInnerContainerSize({rows_->getContentSize().width, inner});
        root->setName(fmt::format("Chapter_{}", row));
        root->setPosition({0, inner - static_cast<float>(row + 1) * height});
        engine::Button* truth = line.button("FrameBtn_054_1");
        engine::Button* replay = line.button("FrameBtn_054_2");
        for (engine::Button* button : {truth, replay})
            ::setPicture(button, "FrameBtn_054.pkm");
        onTap(truth, [this, row] { touchAlmostTrue(row); });
        onTap(replay, [this, row] { touchReplayBtn(row); });
        line.setText("Word_3", firstPart(Word::Replay, "Story Replay"));
        replayButtons_.push_back(replay);
        for (const char* mark : {"UI_000_045_1", "UI_000_045_2"}) {
            line.setPicture(mark, "UI_000_045.pkm");
            line.setShown(mark, false);
        }
        line.setPicture("Frame_050", "Frame_050_1.pkm");
        line.image("Frame_037_1");
        if (row == 0) {
            line.setWord("Word_1", Word::OpeningNote);
            line.setWord("Word_2", Word::Replay);
            line.setShown({replay, "Word_3"}, false);
        } else {
            line.setText("Word_1",
                         firstPart(static_cast<int>(Word::Chapter) + row, fmt::format("Ch{}.Almost truth", row)));
            line.setText("Word_2", firstPart(Word::Truth, "Almost True"));
            const auto* chapter = TABLES::AMT::find(row);
            if (!chapter) {
                engine::log("Data Error: AMT id(%d) is wrong!", row);
                return;
            }
            if (row > progress.chapterId || (row == progress.chapterId && progress.step < chapter->stepNeeded)) {
                truth->setTouchEnabled(false);
                truth->setColor(kLocked);
                line.text("Word_2")->setColor(kLocked);
            }
            if (row > progress.chapterId) {
                replay->setTouchEnabled(false);
                replay->setColor(kLocked);
                line.text("Word_3")->setColor(kLocked);
            }
        }
        rows_->addChild(root);
    }
}

void UIAlmostTrue::touchAlmostTrue(int row)
{
    if (row == 0)
        playOpening();
    else {
        setType(0);
        setAMT(row);
    }
}

void UIAlmostTrue::setAMT(int chapter)
{
    const auto* record = TABLES::AMT::find(chapter);
    if (!record) {
        engine::log("Data Error: AMT id(%d) is wrong!", chapter);
        return;
    }
    const auto* schedule = TABLES::StorySchedule::find(record->schedule);
    if (!schedule) {
        engine::log("Data Error: storySchdule id(%d) is wrong!", int{record->schedule});
        return;
    }
    words_.clear();
    int taken = 0;
    for (const auto& step : schedule->steps) {
        if (step == 0)
            break;
        const auto* word = TABLES::StoryWord::find(step);
        if (!word) {
            engine::log("Data Error: storyWord id(%d) is wrong!", int{step});
            break;
        }
        const std::string text(word->text.view());
        if (taken == 0)
            page_.setText("Word_1", text);
        else if (taken == 1)
            page_.setText("Word_2", text);
        else
            words_.push_back(text);
        ++taken;
    }
    const Player& player = GameObjs::player();
    const LevelInfo& levels = player.levelInfo();
    mode_ = passed(levels.getLevelProgress(LevelType::Hell), chapter, record->stepNeeded)    ? Mode::All
            : passed(levels.getLevelProgress(LevelType::Elite), chapter, record->stepNeeded) ? Mode::Coloured
                                                                                             : Mode::Plain;
    // A text left half laid out or half revealed must not run on into this one.
    offset_ = 0;
    pending_.clear();
    typed_ = 0;
    place_ = {kLineStart, kFirstLine};
    colour_ = kDefault;
    animate_ = true;
    page_.find("Frame_101")->setTouchEnabled(true);
    timers().cancel("lay");
    timers().cancel("reveal");
    text_->removeAllChildren();
    text_->setDirection(engine::ScrollView::Direction::None);
    text_->setTouchEnabled(false);
    text_->setInnerContainerSize({text_->getContentSize().width, kTextHeight});
    text_->jumpToTop();
    last_ = nullptr;
    setContent();
}

void UIAlmostTrue::setContent()
{
    if (words_.empty())
        return;
    pending_.clear();
    typed_ = 0;
    setSentence();
    timers().every("lay", 0, [this] { setSentence(); });
    if (animate_) {
        showSentence();
        timers().every("reveal", mode_ == Mode::Coloured ? kFadeRevealSeconds : kTypeSeconds,
                       [this] { showSentence(); });
    }
}

bool UIAlmostTrue::allows(engine::Color colour) const
{
    switch (mode_) {
    case Mode::Plain: return sameColour(colour, kDefault);
    case Mode::Coloured: return !sameColour(colour, kPurple);
    case Mode::All: return true;
    }
    return false;
}

void UIAlmostTrue::setSentence()
{
    if (words_.empty()) {
        timers().cancel("lay");
        return;
    }
    const std::string& text = words_.front();
    if (offset_ >= text.size()) {
        offset_ = 0;
        words_.pop_front();
        if (words_.empty()) {
            timers().cancel("lay");
            if (last_) {
                // Never below the view's own height, so that a short text still starts at the top.
                const float spare = std::min(last_->getPositionY() - kWrap,
                                             text_->getInnerContainerSize().height - text_->getContentSize().height);
                for (const auto& child : text_->getChildren())
                    child->setPositionY(child->getPositionY() - spare);
                text_->setInnerContainerSize(
                    {text_->getInnerContainerSize().width, text_->getInnerContainerSize().height - spare});
                if (!animate_)
                    text_->jumpToTop();
            }
        }
        return;
    }
    if (text[offset_] == '\\') {
        const char mark = offset_ + 1 < text.size() ? text[offset_ + 1] : '\0';
        switch (mark) {
        case 'n': place_ = {kLineStart, place_.y - kNewLine}; break;
        case 'p': colour_ = kPurple; break;
        case 'r': colour_ = kRed; break;
        case 'w': colour_ = kDefault; break;
        default: ++offset_; return;
        }
        offset_ += 2;
        return;
    }
    const std::size_t end = std::min(text.find('\\', offset_), text.size());
    std::string_view segment = std::string_view(text).substr(offset_, end - offset_);
    if (!allows(colour_)) {
        offset_ = end;
        return;
    }
    if (place_.x == kLineStart && segment.starts_with(' ')) {
        segment.remove_prefix(1);
        ++offset_;
        if (segment.empty())
            return;
    }
    auto* widget = engine::Text::create(segment, kFont, kFontSize);
    widget->setAnchorPoint({0, 1});
    widget->setColor(colour_);
    widget->setPosition(place_);
    const std::size_t kept = cutSegment(segment, place_.x, widget->getContentSize().width);
    const bool cut = kept < segment.size();
    if (cut)
        widget->setText(segment.substr(0, kept));
    text_->addChild(widget);
    last_ = widget;
    if (cut)
        place_ = {kLineStart, place_.y - kWrap};
    else
        place_.x += widget->getContentSize().width;
    offset_ += kept;
    if (!animate_ || kept == 0)
        return;
    const std::string shown(segment.substr(0, kept));
    switch (mode_) {
    case Mode::Plain:
        pending_.push_back({widget, shown, colour_});
        widget->setText("");
        break;
    case Mode::Coloured:
        widget->setOpacity(0);
        pending_.push_back({widget, shown, colour_});
        break;
    case Mode::All:
        if (sameColour(colour_, kPurple)) {
            pending_.push_back({widget, shown, colour_});
            widget->setText("");
        } else {
            widget->setOpacity(0);
            widget->runAction(engine::act::fadeIn(kFadeSeconds));
            keepInView(*widget);
        }
        break;
    }
}

void UIAlmostTrue::showSentence()
{
    if (pending_.empty())
        return;
    TextItem& item = pending_.front();
    engine::Text* widget = item.widget;
    if (item.text.empty()) {
        pending_.pop_front();
        return;
    }
    if (mode_ == Mode::Plain || (mode_ == Mode::All && sameColour(item.colour, kPurple))) {
        ++typed_;
        const std::size_t bytes = bytesOfCharacters(item.text, typed_);
        widget->setText(std::string_view(item.text).substr(0, bytes));
        if (bytes >= item.text.size()) {
            pending_.pop_front();
            typed_ = 0;
        }
    } else {
        widget->runAction(engine::act::fadeIn(kFadeSeconds));
        pending_.pop_front();
    }
    keepInView(*widget);
}

void UIAlmostTrue::keepInView(const engine::Text& widget)
{
    if (const auto position = scrollToShow(text_->getInnerContainerSize().height, text_->getContentSize().height,
                                           widget.getPositionY(), widget.getContentSize().height))
        text_->setInnerContainerPosition({0, *position});
}

void UIAlmostTrue::touchUI()
{
    page_.find("Frame_101")->setTouchEnabled(false);
    text_->setDirection(engine::ScrollView::Direction::Vertical);
    text_->setTouchEnabled(true);
    animate_ = false;
    timers().cancel("reveal");
    for (const auto& child : text_->getChildren()) {
        child->stopAllActions();
        child->setOpacity(255);
    }
    for (const TextItem& item : pending_)
        item.widget->setText(item.text);
    pending_.clear();
    typed_ = 0;
}

void UIAlmostTrue::touchReplayBtn(int row)
{
    const LevelProgress progress = GameObjs::player().levelInfo().getLevelProgress(LevelType::Normal);
    const int stages = row < progress.chapterId ? kPassedChapterStages : row == progress.chapterId ? progress.step : 0;
    schedules_.clear();
    const auto* chapter = TABLES::StageLayout::find(row);
    const auto* stageSet = chapter ? TABLES::StageDifficultyLayout::find(chapter->columns[0].stageSet) : nullptr;
    if (!stageSet)
        return;
    const int count = std::min<int>(stages, stageSet->stepCount);
    for (int i = 0; i < count && i < static_cast<int>(stageSet->steps.size()); ++i) {
        const int battleId = stageSet->steps[static_cast<std::size_t>(i)].battle;
        const auto* battle = battleId != 0 ? TABLES::BattleData::find(battleId) : nullptr;
        if (!battle)
            continue;
        for (const int schedule :
             {int{battle->storyBefore}, int{battle->storyBeforeLastWave}, int{battle->storyAfterWin}})
            if (schedule != 0)
                schedules_.push_back(schedule);
    }
    if (schedules_.empty())
        return;
    sceneShown_ = 0;
    replayStory();
}

void UIAlmostTrue::replayStory()
{
    if (schedules_.empty()) {
        root()->setVisible(true);
        if (background_) {
            background_->removeFromParent();
            background_ = nullptr;
            sceneShown_ = 0;
        }
        for (engine::Button* button : replayButtons_)
            button->setTouchEnabled(false);
        // All of them, the locked ones too: those find no stages to replay.
        timers().once("replayButtons", kReplayButtonsPause, [this] {
            for (engine::Button* button : replayButtons_)
                button->setTouchEnabled(true);
        });
        return;
    }
    root()->setVisible(false);
    const int schedule = schedules_.front();
    setStoryBG(schedule);
    schedules_.pop_front();
    uicontroler::CUIStoryTalk* story = uicontroler::CUIStoryTalk::getInstance();
    story->openUI([this] { replayStory(); }, uicontroler::StoryType::Given, schedule);
    story->openScene();
}

void UIAlmostTrue::setStoryBG(int scheduleId)
{
    const auto* schedule = TABLES::StorySchedule::find(scheduleId);
    if (!schedule) {
        engine::log("Data Error: storySchedule ID(%d) is wrong!", scheduleId);
        return;
    }
    const int storyId = schedule->steps[0];
    if (storyId == 0)
        return;
    const auto* story = TABLES::Story::find(storyId);
    if (!story) {
        engine::log("Data Error: new story ID(%d) is wrong!", storyId);
        return;
    }
    const auto* battle = TABLES::BattleData::find(story->battle);
    if (!battle) {
        engine::log("Data Error: battleData id(%d) is wrong!", int{story->battle});
        return;
    }
    const int scene = scheduleId == battle->storyBefore ? battle->waves[0].scene
                      : scheduleId == battle->storyBeforeLastWave || scheduleId == battle->storyAfterWin
                          ? battle->waves[2].scene
                          : 1;
    if (scene == sceneShown_)
        return;
    if (background_)
        background_->removeFromParent();
    background_ = engine::make<engine::Node>();
    ScreenRegistry::instance().hooks().loadBattleBackground(background_, scene);
    if (engine::Node* parent = getParent())
        parent->addChild(background_, getLocalZOrder() - 1);
    sceneShown_ = scene;
}

void UIAlmostTrue::playOpening()
{
    touchLayer_->setVisible(true);
    if (openingPictures_) {
        openingPictures_->setVisible(true);
        openingPictures_->setAnimation(0, openingPictures_->getFirstAnimation(), false);
    }
    cover_->setOpacity(255);
    cover_->setVisible(true);
    AudioManager::getInstance()->playBGMbg012();
    // The words come once the cover has lifted, and the replay ends a while after it has fallen again.
    runAction(engine::act::sequence({
        engine::act::call([this] { cover_->runAction(engine::act::fadeOut(kCoverFadeSeconds)); }),
        engine::act::delay(kCoverFadeSeconds),
        engine::act::call([this] {
            if (openingWords_) {
                openingWords_->setVisible(true);
                openingWords_->setAnimation(0, openingWords_->getFirstAnimation(), false);
            }
        }),
        engine::act::delay(kWordsDelay),
        engine::act::delay(kWordsSeconds),
        engine::act::call([this] { cover_->runAction(engine::act::fadeIn(kCoverCloseSeconds)); }),
        engine::act::delay(kCoverCloseSeconds),
        engine::act::delay(kClosedSeconds),
        engine::act::call([this] { touchSkipBtn(); }),
    }));
}

void UIAlmostTrue::touchSkipBtn()
{
    stopAllActions();
    cover_->stopAllActions();
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{touchLayer_, openingPictures_, openingWords_, cover_, skip_})
        if (node)
            node->setVisible(false);
    AudioManager::getInstance()->stopAndResetVolumn(true);
    AudioManager::getInstance()->playBGMbg001();
}

void UIAlmostTrue::touchCloseBtn()
{
    if (pageType_ == 0)
        setType(1);
    else if (close_)
        close_();
}

void UIAlmostTrue::setOnActive()
{
    if (uicontroler::guide().getWaitForSetNewbieGuideType() != kGuideType)
        return;
    uicontroler::guide().setGuideObjects({});
    BATCH_COMMAND(RequestSetSpecFlag, kGuideFlag, true);
}

namespace uicontroler {

int CUIAlmostTrue::getChapterCnt()
{
    int count = 0;
    while (TABLES::AMT::find(count + 1))
        ++count;
    return count;
}

engine::Node* CUIAlmostTrue::makeView()
{
    return engine::make<UIAlmostTrue>([this] { touchCloseBtnEvent(); });
}

bool CUIAlmostTrue::createUI()
{
    if (!showView())
        return false;
    view()->setPage1Com(getChapterCnt());
    view()->setType(1);
    view()->setOnActive();
    return true;
}

void CUIAlmostTrue::reloadUIData()
{
    if (view())
        view()->setPage1Com(getChapterCnt());
}

} // namespace uicontroler
