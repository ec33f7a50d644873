#include "screens/social/notice/UINotice.h"

#include "data/time/GameTime.h"
#include "engine/scene/Viewport.h"
#include "session/account/AuthManager.h"

#include <algorithm>

namespace {

// The labels of the left, centre and right buttons.
enum class Word {
    Update = 52500,
    Later = 52501,
    Quit = 52502,
    FanPage = 52503,
    TryAgain = 52504,
    CountDownCaption = 52505,
};

// The end of maintenance is written in the operators' zone, whatever the server's own.
constexpr std::int64_t kMaintenanceZone = 18000;
constexpr float kCountDownInterval = 0.2f;

struct NoticeLook {
    std::optional<Word> first;
    std::optional<Word> second;
    Word third;
    const char* picture;
    bool centre;
    bool countDown;
};

NoticeLook lookOf(NoticeType kind)
{
    switch (kind) {
    case NoticeType::Maintenance: return {Word::FanPage, Word::TryAgain, Word::Quit, "UI_062_006.pkm", true, true};
    case NoticeType::UpdateOffered: return {Word::Update, Word::Later, Word::Quit, "UI_062_003.pkm", true, false};
    case NoticeType::UpdateRequired: break;
    }
    return {Word::Update, std::nullopt, Word::Quit, "UI_062_003.pkm", false, false};
}

constexpr const char* kCountDownParts[] = {"Word_4", "Word_5", "Frame_010"};
constexpr const char* kFoot[] = {"FrameBtn_054_1", "FrameBtn_054_2", "FrameBtn_054_3", "Word_1", "Word_2", "Word_3"};

// The update scene's loading bar and status line stand at the foot of what the screen shows. On a screen shorter than
// the design the buttons rise with that foot, as far as the count-down above them leaves room, and the frame's foot
// as far as keeps it a little below the buttons. At the top the frame's top comes down as far, and the title, which
// would stand off the screen's top edge, shrinks into the room between that edge and the web page, which keeps its
// place and size on every screen.
constexpr float kButtonsRoom = 57;
constexpr float kFrameRoom = 80;
constexpr float kTitleMargin = 2;
constexpr const char* kTitle = "UI_062_003";
// In design points, on every screen.
constexpr engine::Rect kWebArea(57, 458, 525, 520);

} // namespace

std::string maintenanceCountDown(long long remaining)
{
    return " " + ConvertSecondToHHMMSS(remaining);
}

UINotice::UINotice(Handlers handlers) : View("GUI/UI_Notice/Notice.ExportJson")
{
    setPicture("UI_000_049_1", "UI_000_049.pkm");
    swallowTouches("UI_000_049_1");
    swallowTouches(image("Frame_070"));
    const std::pair<const char*, std::function<void()>&> buttons[] = {
        {"FrameBtn_054_1", handlers.left},
        {"FrameBtn_054_2", handlers.centre},
        {"FrameBtn_054_3", handlers.right},
    };
    for (const auto& [name, tapped] : buttons) {
        setPicture(name, "FrameBtn_054.pkm");
        onTap(name, std::move(tapped));
    }
    onTap(button("Button_038"), std::move(handlers.close));
    setShown("ScrollView", false);
    setWord("Word_4", Word::CountDownCaption);
    loadPictures({"UI_000_049", "Frame_114", "Frame_010"});
    fitBetweenTheEdges();
}

void UINotice::fitBetweenTheEdges()
{
    const float cut = engine::viewport().cutOff();
    if (cut <= 0)
        return;
    moveUp(kFoot, std::min(cut, kButtonsRoom));
    const float frameRise = std::min(cut, kFrameRoom);
    const float frameDrop = std::min(cut, kFrameRoom);
    engine::Node* frame = find("Frame_070");
    const float height = frame->getContentSize().height * frame->getScaleY();
    frame->setScaleY(frame->getScaleY() * (height - frameRise - frameDrop) / height);
    const float anchor = frame->getAnchorPoint().y;
    frame->setPositionY(frame->getPositionY() + frameRise * (1 - anchor) - frameDrop * anchor);
    fitTitleAbove(kWebArea.top(), engine::viewport().visibleRect().top());
}

void UINotice::fitTitleAbove(float floor, float ceiling)
{
    engine::Node* title = find(kTitle);
    const float height = title->getContentSize().height * title->getScaleY();
    const float anchor = title->getAnchorPoint().y;
    const float top = ceiling - kTitleMargin;
    if (title->getPositionY() + height * (1 - anchor) <= top)
        return;
    const float room = top - floor - kTitleMargin;
    const float scale = std::min(1.0f, room / height);
    title->setScale(title->getScale() * scale);
    title->setPositionY(top - height * scale * (1 - anchor));
}

engine::Rect UINotice::webArea() const
{
    return kWebArea;
}

void UINotice::setData(NoticeType kind)
{
    layoutRoot()->setPosition({0, 0});
    find("UI_000_049_1")->setPosition({0, 0});
    const NoticeLook look = lookOf(kind);
    const std::pair<const char*, std::optional<Word>> texts[] = {
        {"Word_1", look.first}, {"Word_2", look.second}, {"Word_3", look.third}};
    for (const auto& [name, word] : texts) {
        setShown(name, word.has_value());
        if (word)
            setWord(name, *word);
    }
    setPicture(kTitle, look.picture);
    setShown({"FrameBtn_054_1", "FrameBtn_054_3"}, true);
    setShown("FrameBtn_054_2", look.centre);
    setShown("Button_038", false);
    timers().cancel("countDown");
    for (const char* part : kCountDownParts)
        setShown(part, look.countDown);
    if (look.countDown) {
        setCountTime(0);
        timers().every("countDown", kCountDownInterval, [this] { setCountTime(kCountDownInterval); });
    }
}

void UINotice::setCountTime(float)
{
    const GlobalTime end = AuthManager::parseTime(AuthManager::getInstance().getServerConfig().endTime);
    const std::int64_t zone = GetServerTimeZone();
    SetServerTimeZone(kMaintenanceZone);
    const long long remaining = ConvertGlobalTimeToTimeT(end) - GetLocalGameTimeT();
    SetServerTimeZone(zone);
    for (const char* part : kCountDownParts)
        setShown(part, remaining >= 0);
    if (remaining >= 0)
        setText("Word_5", maintenanceCountDown(remaining));
}
