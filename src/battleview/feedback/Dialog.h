// A speech bubble over a unit, which removes itself when its time is up.
#pragma once

#include "engine/scene/Node.h"
#include "ui/core/Singleton.h"

/// The first two fade in and out; the others pop up.
enum class EBubbleKind { Hero = 0, Monster = 1, Cry = 2, Roar = 3 };

class Dialog final : public engine::Node {
public:
    /// Of the bubble on its unit. Its layout is shown at 0.4 of that.
    static constexpr float kScale = 1.7f;

    /// Null for an unknown kind.
    static Dialog* createWithParam(EBubbleKind kind, std::string_view text, float seconds);
    bool initWithParam(EBubbleKind kind, std::string_view text, float seconds);

    void setBasePosition(engine::Vec2 position);
    void show();
    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }

    /// Keeps the bubble inside the screen's right edge.
    void update(float seconds) override;

private:
    engine::Node* layout_ = nullptr;
    EBubbleKind bubbleKind_ = EBubbleKind::Hero;
    float duration_ = 0;
    int index_ = 0;
    engine::Vec2 basePosition_{0, 0};
};

class DialogManager : public Singleton<DialogManager> {
public:
    /// Numbers the bubbles from 1.
    Dialog* createDialog(EBubbleKind kind, std::string_view text, float seconds);

private:
    int count_ = 0;
};
