// The view of the guild's exploration: two pages of team cards, built one a frame, whose progress moves every frame.
#pragma once

#include "session/frames/GuildRaidFrames.h"
#include "ui/screen/View.h"

#include <array>
#include <vector>

namespace engine {
class LoadingBar;
class ScrollView;
} // namespace engine
class MyParticleSystem;
class UIHeadComEX;
struct ExploreCardPlaces;

class UIGuild_Explore final : public View {
public:
    enum class EGuildExplorePageIndex { None = -1, Teams = 0, Finished = 1 };

    /// One seat of a card: the member's head, the empty seat to join at, and the member's name.
    struct HeadIcon {
        UIHeadComEX* head = nullptr; // made when the seat is filled
        engine::ImageView* seat = nullptr;
        engine::Text* name = nullptr;

        void moveBy(engine::Vec2 offset) const;
    };

    /// A card's widgets. They are not children of one node but lie in the page's list, each at the z of its kind, so
    /// that the pictures of all cards are drawn together.
    struct Icon {
        engine::ImageView* background = nullptr;
        engine::ImageView* header = nullptr;
        engine::ImageView* titleBox = nullptr;
        engine::ImageView* innerBox = nullptr;
        engine::ImageView* badge = nullptr;
        engine::ImageView* ones = nullptr;
        engine::ImageView* tens = nullptr;
        engine::ImageView* barFrame = nullptr;
        engine::LoadingBar* bar = nullptr;
        engine::Button* action = nullptr;
        engine::ImageView* label = nullptr;
        MyParticleSystem* particles = nullptr; // on the action button, and moving with it
        engine::ImageView* crystal = nullptr;
        engine::Text* title = nullptr;
        engine::Text* line1 = nullptr;
        engine::Text* line2 = nullptr;
        engine::Text* percent = nullptr;
        engine::Text* caption = nullptr;
        engine::Text* days = nullptr;
        engine::Widget* model = nullptr;
        std::array<HeadIcon, 7> seats{};

        void moveBy(engine::Vec2 offset) const;
        void remove();
    };

    struct Handlers {
        std::function<void(int slot)> createTeam;
        std::function<void(const GuildExploreData&)> joinTeam;
        std::function<void()> completed;
        std::function<void(const GuildExploreData&)> getReward;
        std::function<void()> info;
    };

    /// Card heights by state: free, exploring, finished; 0 for any other.
    static int cardHeight(GuildExploreData::State state);
    /// The number a card shows: slot + 1, or slot - 99 for an extra slot.
    static int shownNumber(int slot);
    /// Whole days left to collect a finished team's reward.
    static int daysLeft(std::int64_t endTime, std::int64_t now);
    /// 0 to 100; a point without a time is done once its end has come.
    static float progress(std::int64_t endTime, std::int64_t now, int minutes);

    explicit UIGuild_Explore(Handlers handlers);
    ~UIGuild_Explore() override;

    void startUpdate();
    void openPageByIndex(EGuildExplorePageIndex index);
    EGuildExplorePageIndex currentPage() const { return page_; }
    void clearVecByIndex(EGuildExplorePageIndex index);
    void addIcon(EGuildExplorePageIndex index, const std::vector<GuildExploreData>& records);
    /// 0 or 1 while that page still has cards to build, -1 when both are done.
    int isAddIconCompleted() const;
    int cardCount(EGuildExplorePageIndex index) const;
    /// Null past the built cards.
    const Icon* card(EGuildExplorePageIndex index, int i) const;
    /// The scale that makes a figure's top bone stand this high; 1 for a figure without it.
    static float modelScale(float topBoneY);

    void update(float dt) override;

private:
    void standBetweenTheBars();
    struct Page {
        engine::Button* button = nullptr;
        engine::Text* caption = nullptr;
        engine::ScrollView* list = nullptr;
        std::vector<GuildExploreData> records;
        std::vector<Icon> cards;
        int built = 0;
    };

    Page& page(EGuildExplorePageIndex index) { return pages_[static_cast<std::size_t>(index)]; }
    const Page& page(EGuildExplorePageIndex index) const { return pages_[static_cast<std::size_t>(index)]; }
    void setIcon();
    Icon makeIcon(Page& page, int index);
    void setModel(const Icon& icon, const GuildExploreData& record, engine::Vec2 place);
    void setData(EGuildExplorePageIndex index, int i);
    void fillFreeSlot(const Page& page, const Icon& card, const GuildExploreData& record, const ExploreCardPlaces& at);
    void fillTeam(int index, const Icon& card, const GuildExploreData& record, const ExploreCardPlaces& at);
    void fillSeats(Page& page, int index, const GuildExploreData& record, const ExploreCardPlaces& at);
    void deleteIcon(EGuildExplorePageIndex index, int i);
    void modifyIcon();
    void addLine();
    void touchAddBtn(int slot);
    void touchJoinBtn(int index);
    void touchGetBtn(int index);
    void touchHeadCom(engine::TouchPhase phase, const std::string& name);
    void initInfoPanel();

    Handlers handlers_;
    std::array<Page, 2> pages_{};
    EGuildExplorePageIndex page_ = EGuildExplorePageIndex::Teams;
    engine::Button* info_ = nullptr;
    engine::Widget* marker_ = nullptr;
    Panel tip_;
    struct Header {
        engine::ImageView* backdrop = nullptr;
        engine::ImageView* line = nullptr;
        engine::ImageView* banner = nullptr;
        engine::Text* text = nullptr;
    } header_;
    bool building_ = false;
};
