// The one cell that shows a rune stone: its picture, quality frame, part numeral, count and selected frame.
#pragma once

#include "ui/screen/Panel.h"
#include "ui/widgets/UISpecialCom.h"

namespace TABLES {
struct TTreasureSynthesisType;
}

class UIRuneStoneComEX final : public UISpecialCom {
public:
    using Touched = std::function<void(engine::Widget* frame, engine::TouchPhase phase)>;

    /// Its layout joins the parent, as the pictures of every grouped cell do.
    static UIRuneStoneComEX* create(engine::Node* parent, int zOffset);

    /// 0 shows the empty cell; an id without a stone record changes nothing but the record.
    void setRuneStoneID(int stoneId);
    void setRuneStone(int stoneId, int count);
    void setCount(int count);
    void setCountVisible(bool visible);
    /// 1 to 5 as a roman numeral; any other hides it.
    void setPart(int part);
    void setQuality(int quality);
    void setSelectedFrameVisible(bool visible);
    void setRuneStoneImageAlpha(int alpha);
    void fadeInRuneStoneImage(float seconds);
    void fadeOutRuneStoneImage(float seconds);
    /// Replaces the frame's listener; the frame's tag is the stone shown.
    void setTouchEvent(Touched touched);
    /// For the listener that the cell starts with: a release over the frame.
    void setTouchEvent2(std::function<void(int stoneId)> tapped) { tapped_ = std::move(tapped); }
    void setScale(float scale) override;

    const TABLES::TTreasureSynthesisType* record() const { return record_; }
    int count() const { return count_; }
    engine::Widget* frame() const { return frame_; }
    engine::Size size() const;

private:
    Panel layout_;
    engine::ImageView* frame_ = nullptr;
    engine::ImageView* picture_ = nullptr;
    const TABLES::TTreasureSynthesisType* record_ = nullptr;
    int count_ = 0;
    std::function<void(int stoneId)> tapped_;
};
