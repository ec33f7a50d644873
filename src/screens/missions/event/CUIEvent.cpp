/*
 * Runs the event list and the detail window of one event, and links the two. CUIEvent gives its
 * view callbacks for closing, for web pages and for details; the last opens CUIEventInfo, which
 * opens its window first and then fills it by event id. A button there closes the window and hands
 * the id and the chosen exit back to CUIEvent, which carries out the action whether or not the
 * list is open. registerEventScreens makes the screens known to the registry.
 */
#include "screens/missions/event/CUIEvent.h"

#include "data/tables/Tables.h"
#include "screens/missions/poster/CUIEventPoster.h"
#include "screens/social/web/CUIWebPage.h"
#include "ui/core/ScreenRegistry.h"

#include <array>

#include <fmt/format.h>

namespace {

enum class Word { Heading = 52556, TimeHeading = 52506, DetailHeading = 52507, Go = 172, Later = 54031 };

constexpr float kTimeGap = 15;
constexpr float kTopMargin = 15;
// Covers the two gaps that the sum of the text heights leaves out, kTopMargin and kTimeGap: 15 +
// 15. If either grows, this must grow too, or the last text runs below the scrolled area.
constexpr float kStackMargin = 30;

} // namespace

/// One event's time, description and extra text, with one or two buttons that run its actions.
class UIEventInfo final : public View {
public:
    struct Handlers {
        std::function<void()> close;
        std::function<void(int eventId, UIEvent::EExitType exit)> next;
    };

    explicit UIEventInfo(Handlers handlers)
        : View("GUI/UI_Event/Event_Info_2.ExportJson"), handlers_(std::move(handlers))
    {
        root()->setTouchEnabled(false);
        setWord("Word_1", Word::Heading);
        setWord("Word_3", Word::Go);
        setWord("Word_4", Word::Later);
        scroll_->setTouchEnabled(true);
        scroll_->setInertiaEnabled(true);
        for (const char* wrapped : {"Word_4", "Word_5"}) {
            engine::Text* text = texts_.find<engine::Text>(wrapped);
            // The width stays fixed and the height is left open, so that the height read in
            // sortInfomation can follow the length of the text.
            text->setTextAreaSize({text->getTextAreaSize().width, 0});
        }
        onTap(image("UI_000_049"), handlers_.close);
        onTap(button("Button_038"), handlers_.close);
        swallowTouches(image("Frame_100"));
        loadPictures({"UI_000_102_1", "UI_000_102_2", "Frame_101"});
        setPicture("UI_000_102_1", "UI_000_102.pkm");
        setPicture("UI_000_102_2", "UI_000_102.pkm");
        // eventId_ is read at the tap, not now, so the two handlers set here serve whichever event
        // was filled in last.
        onTap(first_, [this] { handlers_.next(eventId_, UIEvent::EExitType::FirstButton); });
        onTap(second_, [this] { handlers_.next(eventId_, UIEvent::EExitType::SecondButton); });
        // The layout's own places are kept because setButtonCount moves the first button. Working
        // from its current place would shift it further on each call.
        firstPlace_ = first_->getPosition();
        secondPlace_ = second_->getPosition();
        firstLabelPlace_ = firstLabel_->getPosition();
        secondLabelPlace_ = secondLabel_->getPosition();
    }

    // An unknown id changes nothing. The order matters at the end: sortInfomation measures the
    // texts, so it comes after they are all set.
    void setEventInfomation(int eventId)
    {
        const auto* event = TABLES::EventList::find(eventId);
        if (!event)
            return;
        setButtonCount(event->exit2.kind != 0 ? 2 : 1);
        // A word of 0 leaves the label as it stands, which in a new window is the one set by the
        // constructor.
        if (event->firstButtonWord != 0)
            setWord(firstLabel_, event->firstButtonWord);
        if (event->secondButtonWord != 0)
            setWord(secondLabel_, event->secondButtonWord);
        eventId_ = eventId;
        setWord("Word_2", event->titleWord);
        texts_.setWord("Word_1", Word::TimeHeading);
        texts_.setWord("Word_2", event->timeWord);
        texts_.setWord("Word_3", Word::DetailHeading);
        texts_.setWord("Word_4", event->descriptionWord);
        const bool extra = event->extraWord != 0;
        texts_.setText("Word_5", extra ? ToWordString(event->extraWord) : std::string());
        texts_.setShown("Word_5", extra);
        sortInfomation();
    }

private:
    void setButtonCount(int count)
    {
        const bool two = count == 2;
        // A single button goes halfway between the two places: with 100 and 300 it stands at 200.
        // Its label is moved in the same way, being a separate widget.
        first_->setPosition(two ? firstPlace_ : (firstPlace_ + secondPlace_) * 0.5f);
        firstLabel_->setPosition(two ? firstLabelPlace_ : (firstLabelPlace_ + secondLabelPlace_) * 0.5f);
        second_->setVisible(two);
        secondLabel_->setVisible(two);
    }

    void sortInfomation()
    {
        std::array<engine::Text*, 5> words{};
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] = texts_.text(fmt::format("Word_{}", i + 1));
        // Heights of 20, 20, 20, 100 and 40 give a total of 230. The tops are then set at 0, -20,
        // -55, -75 and -175, where the third includes the extra gap between the time and the
        // detail heading.
        float total = kStackMargin;
        for (engine::Text* word : words)
            total += word->getContentSize().height;
        // The texts hang from their top edges, so each goes the height of the one above lower than that one.
        words[0]->setPosition({words[0]->getPositionX(), 0});
        for (std::size_t i = 1; i < words.size(); ++i) {
            const float above = words[i - 1]->getContentSize().height;
            const float gap = i == 2 ? above + kTimeGap : above;
            words[i]->setPosition({words[i]->getPositionX(), words[i - 1]->getPositionY() - gap});
        }
        const engine::Size shown = scroll_->getContentSize();
        scroll_->setInnerContainerSize(total > shown.height ? engine::Size{shown.width, total} : shown);
        // The texts were stacked downwards from 0 and are now raised into the scrolled area. In
        // the example above, with less than 230 shown, the lift is 215: the first top stands 15
        // below the upper edge and the last text ends exactly at 0.
        const float lift = scroll_->getInnerContainerSize().height - kTopMargin;
        for (const auto& child : scroll_->getChildren())
            child->setPositionY(child->getPositionY() + lift);
        scroll_->jumpToTop();
    }

    Handlers handlers_;
    int eventId_ = 0;
    engine::ScrollView* scroll_ = find<engine::ScrollView>("ScrollView");
    // Searches from the scroll view down, so its Word_1 to Word_4 are not the window's labels of
    // the same names. It is built from scroll_, which must stay declared before it.
    Panel texts_{scroll_};
    engine::Button* first_ = button("FrameBtn_054_1");
    engine::Button* second_ = button("FrameBtn_054_2");
    engine::Text* firstLabel_ = text("Word_3");
    engine::Text* secondLabel_ = text("Word_4");
    engine::Vec2 firstPlace_, secondPlace_, firstLabelPlace_, secondLabelPlace_;
};

namespace uicontroler {

engine::Node* CUIEvent::makeView()
{
    return engine::make<UIEvent>(handlers());
}

UIEvent::Handlers CUIEvent::handlers()
{
    // The callbacks hold this controller, so it must outlive the view that it hands them to.
    return {
        .close = [this] { GoToExit(); },
        .openWebPage = [this](const std::string& address, const std::string& title) { openWebPage(address, title); },
        .openDetail = [this](int eventId) { openEventInfo(eventId); }};
}

void CUIEvent::closeUI()
{
    if (!view())
        return;
    ReturnBaseCUI::closeUI();
    // A view that is still building is not destroyed here; only the base class's close applies to
    // it. The test relies on that close leaving view() set.
    if (!view()->isBuilding())
        destroyUI();
}

void CUIEvent::reloadUIData()
{
    // A view that is still building is left alone, and the call is dropped, not kept for later.
    if (view() && !view()->isBuilding())
        view()->updateUI();
}

void CUIEvent::goNextUIEvent(int eventId, UIEvent::EExitType exit)
{
    if (view())
        view()->goNextUIEvent(eventId, exit);
    else
        UIEvent::goNextUIEvent(eventId, exit, {});
}

void CUIEvent::openWebPage(const std::string& address, const std::string& title)
{
    CUIWebPage* page = CUIWebPage::getInstance();
    page->openUI(address);
    page->setTitle(title);
}

void CUIEvent::openEventInfo(int eventId)
{
    CUIEventInfo::getInstance()->openUI(eventId);
}

bool CUIEventInfo::openUI(int eventId)
{
    // The view must exist before it can be filled. The result tells only whether the window
    // opened: an id without a record still returns true.
    if (!ReturnBaseCUI::openUI() || !view())
        return false;
    view()->setEventInfomation(eventId);
    return true;
}

engine::Node* CUIEventInfo::makeView()
{
    return engine::make<UIEventInfo>(UIEventInfo::Handlers{
        .close = [this] { GoToExit(); },
        .next = [this](int eventId, UIEvent::EExitType exit) { GoToNextEvent(eventId, exit); },
    });
}

void CUIEventInfo::closeUI()
{
    if (!view())
        return;
    destroyUI();
    ReturnBaseCUI::closeUI();
}

void CUIEventInfo::GoToNextEvent(int eventId, UIEvent::EExitType exit)
{
    // The window goes first, so that closing it cannot affect a screen that the action opens. The
    // id and the exit are held by value and outlast the destroyed view.
    closeUI();
    CUIEvent::getInstance()->goNextUIEvent(eventId, exit);
}

} // namespace uicontroler

void registerEventScreens()
{
    using namespace uicontroler;
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIEvent, CUIEventInfo, CUIEventPoster>();
    // Only the list gets an opener by index. An opener takes no arguments, and the detail window
    // needs an event id, so it is reached through openEventInfo.
    registry.addOpener(UIIndex::Events, [] { CUIEvent::getInstance()->openUI(); });
}
