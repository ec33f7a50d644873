// A light cell for long lists. Its pictures are not its children but lie side by side with those of all other cells,
// so that like pictures are drawn together; it moves, shows and hides them.
#pragma once

#include "engine/widgets/Widget.h"

struct UISpecialComData {
    engine::Weak<engine::Node> baseNode; // where the pictures go
    int zBase = 0;
};

struct UISpecialComData2 {
    engine::Handle<engine::Node> node;
    engine::Vec2 offset;
    bool visible = true;
};

class UISpecialCom : public engine::Node {
public:
    using TouchHandler = std::function<void(UISpecialCom* sender, engine::TouchPhase phase)>;

    static UISpecialComData getBaseComAddData(engine::Node* node, int zOffset);

    /// Adds the component to the parent, which may be another component.
    void initEx(engine::Node* parent, int zOffset);
    /// Removes it together with its pictures.
    void purge();

    /// The picture's own flag starts true: one that should stay hidden when the component shows is told so by
    /// `setChildVisible`.
    template <std::derived_from<engine::Node> Picture>
    Picture* addMyChildren(Picture* picture, engine::Vec2 offset, int z)
    {
        group(picture, offset, z);
        return picture;
    }
    /// A touchable area that clicks; the caller gives it its handler.
    engine::Widget* addTouchCom(engine::Vec2 position, engine::Size size, int z);
    void setMyChildrenPos(UISpecialComData2& picture, engine::Vec2 offset);
    void setMyChildrenPosByNode(const engine::Node* node, engine::Vec2 offset);
    void setChildVisible(const engine::Node* node, bool visible);

    void setPosition(engine::Vec2 position) override;
    void setPositionEX(engine::Vec2 position) { setPosition(position); }
    void resetPosition();
    void setVisibleEX(bool visible);

    void setContentSize(engine::Size size) override;
    void setTouchEnabled(bool touchable) { touch_->setTouchEnabled(touchable); }
    void addTouchEventListener(TouchHandler handler) { touched_ = std::move(handler); }
    engine::Vec2 getTouchBeganPosition() const { return touch_->getTouchBeganPosition(); }
    engine::Vec2 getTouchMovePosition() const { return touch_->getTouchMovePosition(); }

protected:
    ~UISpecialCom() override;

private:
    void group(engine::Node* node, engine::Vec2 offset, int z);
    UISpecialComData2* recordOf(const engine::Node* node);
    void onTouchCom(engine::TouchPhase phase);

    std::vector<UISpecialComData2> pictures_;
    UISpecialComData base_;
    engine::Handle<engine::Widget> touch_ = engine::Widget::create();
    TouchHandler touched_;
};
