// The story book's view: the chapter list, a chapter's hidden text as it is typed or faded in, and the replays.
#pragma once

#include "screens/missions/replay/CUIAlmostTrue.h"
#include "ui/screen/View.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CustomSpAnim;

namespace almosttrue {

/// The page types of `UIAlmostTrue::setType`: the list of chapters, or one chapter's text.
inline constexpr int kChapterList = 1;
inline constexpr int kChapterText = 0;

inline constexpr float kTextHeight = 2500;
inline constexpr float kFirstLine = kTextHeight - 5;
inline constexpr engine::Color kDefault{255, 164, 103};

/// How much of a chapter's text the player may read: more on the harder difficulties.
enum class Mode { Plain = 1, Coloured = 2, All = 3 };

/// A text that is shown a character at a time, or faded in.
struct TextItem {
    engine::Text* widget = nullptr;
    std::string text;
    engine::Color colour;
};

} // namespace almosttrue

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
    int pageType_ = almosttrue::kChapterList;
    Panel list_ = panel("Page_1");
    Panel page_ = panel("Page_2");
    engine::ScrollView* rows_ = list_.find<engine::ScrollView>("ScrollView");
    engine::ScrollView* text_ = page_.find<engine::ScrollView>("ScrollView");
    std::vector<engine::Button*> replayButtons_;

    std::deque<std::string> words_;
    std::size_t offset_ = 0;
    engine::Vec2 place_{almosttrue::kLineStart, almosttrue::kFirstLine};
    engine::Color colour_ = almosttrue::kDefault;
    almosttrue::Mode mode_ = almosttrue::Mode::Plain;
    bool animate_ = true;
    std::deque<almosttrue::TextItem> pending_;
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
