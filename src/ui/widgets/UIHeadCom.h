// A hero's or monster's square head in a frame, with its element, level and stars.
#pragma once

#include "ui/screen/View.h"
#include "ui/widgets/UISpecialCom.h"

/// Purple recolours as many stars as are awakened.
enum class EUIStarType { Yellow = 0, Purple = 1 };
enum class EUIHeadComScaleKind { Normal = 0, ZeroEight = 1, ZeroSeven = 2, Unbuilt = 3 };
enum class EHeadComType { Hero = 0, Npc = 1 };

inline constexpr int kMostStars = 5;

/// A touchable widget of 140 by 140. Star counts above five are ignored.
class UIHeadCom final : public View {
public:
    UIHeadCom();
    static UIHeadCom* create() { return engine::make<UIHeadCom>(); }

    void setHead(int picture);
    void setStepLv(int step);
    /// An element, 0 to 8; any other hides the icon.
    void setProperty(int property);
    /// Below 1 hides it.
    void setLevel(int level);
    void setStarCount(int count);
    void setWeakupStarCount(int count);
    void setStarType(EUIStarType type);

    void setHeadAndStepLv(int picture, int step, int stars);
    void setHeadAndGrid(EUIStarType type, int picture, int step, int stars, int awakened);
    void setHeadByHeroID(int heroId);
    void setPropertyByHeroID(int heroId);
    /// An unknown hero gives an empty frame.
    void setHeadAndStepLvByHeroID(int heroId, int step, int stars);
    void setHeadAndGridByHeroID(EUIStarType type, int heroId, int step, int stars, int awakened);

    void levelTextAction();
    void setMask(bool masked);
    bool isMask() const { return masked_; }
    /// There is no way back: false changes nothing.
    void setIsGray(bool grey);

private:
    void layStars();

    engine::ImageView* head_;
    std::array<engine::ImageView*, kMostStars> stars_{};
    EUIStarType starType_ = EUIStarType::Yellow;
    int starCount_ = 0;
    int awakenedCount_ = 0;
    int shownProperty_ = -1; // so that the first property always loads
    bool masked_ = false;
};

/// The light head for long lists. It has no pictures until it is given a scale.
class UIHeadComEX final : public UISpecialCom {
public:
    static UIHeadComEX* create(engine::Node* parent, EUIHeadComScaleKind kind, int zOffset);

    void setScaleEX(float scale);

    void setHead(int picture);
    void setGrid(int step);
    void setProperty(int property);
    void setLevel(int level);
    void setStarCount(int count);
    void setHeadAndStepLv(int picture, int step, int stars);
    void setHeadByHeroID(int heroId);
    void setHeadAndStepLvByHeroID(int heroId, int step, int stars)
    {
        setHeadAndStepLvByID(EHeadComType::Hero, heroId, step, stars);
    }
    /// An unknown id changes nothing; a kind of neither table sets only the grid and the stars.
    void setHeadAndStepLvByID(EHeadComType type, int id, int step, int stars);

    void setMask(bool masked);
    bool isMask() const { return masked_; }
    void setIsGray(bool grey);
    void setColor(engine::Color color) override;
    /// The sender is the head picture, which takes this component's tag.
    void setTouchEvent(engine::Widget::TouchHandler handler);

private:
    engine::ImageView* head_ = nullptr;
    engine::ImageView* grid_ = nullptr;
    engine::ImageView* property_ = nullptr;
    engine::Text* level_ = nullptr;
    std::array<engine::ImageView*, kMostStars> stars_{};
    float scale_ = 1;
    int shownGrid_ = -1;
    int shownProperty_ = -1;
    bool masked_ = false;
};
