// A guild's emblem, drawn from three indexes: a frame, a background that belongs to that frame, and a symbol.
#pragma once

#include "ui/screen/View.h"

class UIGuildMark final : public View {
public:
    UIGuildMark();
    /// An index outside its range is ignored, so (0, 0, 0) keeps the layout's own pictures.
    static UIGuildMark* createWithParam(int frame, int background, int symbol);

    /// Also redraws the background, which belongs to the frame.
    void setFrameByIndex(int frame);
    void setBgByIndex(int background);
    void setPicByIndex(int symbol);

    int frameIndex() const { return frame_; }
    int backgroundIndex() const { return background_; }
    int symbolIndex() const { return symbol_; }

    static int frameCount();
    static int backgroundCount(); // for each frame
    static int symbolCount();
    /// The number of the background picture: one set of backgrounds for each frame, numbered on from 1.
    static int backgroundPicture(int frame, int background);

private:
    int frame_ = 1;
    int background_ = 1;
    int symbol_ = 1;
};
