/*
 * Shows a scrolling list of candidates and remembers the one the player taps. The controller
 * builds the view and hands it two callbacks, through which the Ok and close buttons report back.
 * Inside the view the candidate list and the rows run in parallel and are matched by index, so
 * both must change together. The choice is kept as a player id instead of an index, so it still
 * fits when rows move up.
 */
#include "screens/guild/manage/CUIGuildSet_Officer.h"

#include "engine/widgets/ScrollView.h"
#include "ui/common/UICommon.h"
#include "ui/screen/RowList.h"
#include "ui/screen/View.h"
#include "ui/widgets/UIHeadCom.h"

#include <algorithm>

namespace {

constexpr float kPitch = 160;

/// One candidate.
struct OfficerDataType {
    i64 playerId = 0;
    std::string name;
    u16 level = 0;
    u16 headIcon = 0;
    u8 headFrame = 0;
};
constexpr float kHeadScale = 0.7f;

/// One candidate: head, name and level, and the mark of the chosen one.
class OfficerRow final : public View {
public:
    // The head widget is created on root(), which works here because the View base has loaded the
    // layout before head_ is initialised.
    OfficerRow()
        : View("GUI/UI_Guild/GuildSet_Officer_com.ExportJson"),
          head_(UIHeadComEX::create(root(), EUIHeadComScaleKind::Unbuilt, 3))
    {
        setAnchorPoint({0, 0});
        head_->setScaleEX(kHeadScale);
        head_->setPosition(find("HeadGrid")->getPosition());
        setPicture("Frame_050_1", "Frame_050_1.pkm");
        setPicture("Frame_037_1", "Frame_037_1.pkm");
        loadPictures({"UI_000_058"});
    }

    void showCandidate(const OfficerDataType& candidate, bool selected)
    {
        playerId = candidate.playerId;
        head_->setHeadAndStepLv(candidate.headIcon, uicommon::UICommon::FrameFlagIDtoPicID(candidate.headFrame), 0);
        setText("Word_1", candidate.name);
        setText("Word_2", "LV:" + std::to_string(candidate.level));
        mark(selected);
    }
    void mark(bool selected) { setShown("UI_000_058", selected); }

    // Kept in the row so that a change of choice can mark each row without looking up its
    // candidate.
    i64 playerId = 0;

private:
    UIHeadComEX* head_;
};

} // namespace

class UIGuildSet_Officer final : public View {
public:
    using OfficerDataType = ::OfficerDataType;

    struct Handlers {
        std::function<void(i64)> ok;
        std::function<void()> close;
    };

    explicit UIGuildSet_Officer(Handlers handlers)
        : View("GUI/UI_Guild/GuildSet_Officer.ExportJson"), handlers_(std::move(handlers))
    {
        setAnchorPoint({0, 0});
        blockTouches();
        onTap(button("FrameBtn_054"), [this] { touchOkBtn(); });
        onTap(button("Button_038"), [this] { touchCloseBtn(); });
        setText("Word_1", "Choose Leader");
        setText("Word_2", "Ok ");
        loadPictures({"UI_000_049", "Frame_100"});
        rows_ = RowList(
            find<engine::ScrollView>("ScrollView"), kPitch, [](int) { return engine::make<OfficerRow>(); },
            [this](engine::Node* node, int index) { setOfficerData(node, index); });
    }

    /// Candidates without an id are skipped.
    void addOfficer(const std::vector<OfficerDataType>& candidates)
    {
        // Candidates are added behind those already held, so a fresh list needs cleanupOfficerVec
        // first. The fill below therefore takes the whole count, not just the number added.
        for (const OfficerDataType& candidate : candidates)
            if (candidate.playerId != 0)
                candidates_.push_back(candidate);
        rows_.fill(static_cast<int>(candidates_.size()));
    }

    void delOfficer(i64 playerId)
    {
        const auto found = std::ranges::find_if(candidates_, [&](const auto& c) { return c.playerId == playerId; });
        if (found == candidates_.end())
            return;
        // The index has to be taken before the erase, which invalidates the iterator. An id that
        // is not listed has already returned above, leaving list and rows as they were.
        const int index = static_cast<int>(found - candidates_.begin());
        candidates_.erase(found);
        rows_.remove(index);
    }

    void cleanupOfficerVec()
    {
        candidates_.clear();
        rows_.clear();
        selected_ = 0;
    }

    i64 selected() const { return selected_; }

private:
    void setOfficerData(engine::Node* node, int index)
    {
        auto* row = dynamic_cast<OfficerRow*>(node);
        if (!row || index < 0 || index >= static_cast<int>(candidates_.size()))
            return;
        const OfficerDataType& candidate = candidates_[static_cast<std::size_t>(index)];
        // The mark is worked out at every fill, so a row filled after the tap still shows it.
        // While selected_ is 0 no row is marked, since addOfficer lets no candidate with id 0 in.
        row->showCandidate(candidate, candidate.playerId == selected_);
        // The tap handler outlives this call, so it holds a copy of the id. An index would go
        // stale once a row above is removed, and a reference once the vector moves its records.
        const i64 id = candidate.playerId;
        row->onTap("Frame_050_1", [this, id] { touchOfficerIcon(id); });
    }

    void touchOfficerIcon(i64 playerId)
    {
        selected_ = playerId;
        // Every row is compared with the new choice, which clears the old mark in the same pass.
        rows_.forEachRow([this](engine::Node* node, int) {
            if (auto* row = dynamic_cast<OfficerRow*>(node))
                row->mark(row->playerId == selected_);
        });
    }

    void touchOkBtn()
    {
        // Passes 0 when nothing has been picked yet.
        if (handlers_.ok)
            handlers_.ok(selected_);
    }
    void touchCloseBtn()
    {
        if (handlers_.close)
            handlers_.close();
    }

    Handlers handlers_;
    std::vector<OfficerDataType> candidates_;
    RowList rows_;
    i64 selected_ = 0;
};

namespace uicontroler {

engine::Node* CUIGuildSet_Officer::makeView()
{
    // Both callbacks hold the controller's pointer, so the view must not be tapped after the
    // controller is gone.
    return engine::make<UIGuildSet_Officer>(UIGuildSet_Officer::Handlers{
        .ok = [this](i64 playerId) { touchOkBtnEvent(playerId); },
        .close = [this] { touchCloseBtnEvent(); },
    });
}

} // namespace uicontroler
