// An element of the scene graph: a place, a look, children, and what happens to it over time.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Counted.h"
#include "engine/base/Geometry.h"
#include "engine/input/Listener.h"
#include "engine/scene/Timers.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Program;
class Renderer;

/// Whether a node that leaves its parent also loses its actions and timers, and those of all its descendants.
enum class Cleanup : bool { No, Yes };

class Node : public Counted {
public:
    Node();

    /// How many nodes exist.
    static int liveCount();

    const std::string& getName() const { return name_; }
    virtual void setName(std::string_view name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Place. The position is where the anchor lies in the parent; rotation and skew are clockwise, in degrees.

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Vec2 position) { place(position_, position); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { place(size_, size); }
    /// As a fraction of the content size; (0, 0) at first.
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Vec2 anchor) { place(anchor_, anchor); }
    /// Makes the position that of the bottom-left corner; the anchor stays the pivot of scale and rotation.
    void setPositionedByCorner(bool byCorner) { place(byCorner_, byCorner); }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    virtual void setScale(float scale) { place(scale_, Vec2(scale)); }
    virtual void setScaleX(float scale) { place(scale_.x, scale); }
    virtual void setScaleY(float scale) { place(scale_.y, scale); }
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees) { place(rotation_, degrees); }
    Vec2 getSkew() const { return skew_; }
    void setSkew(Vec2 degrees) { place(skew_, degrees); }

    const Transform& toParent() const;
    Transform toWorld() const;
    Vec2 localToWorld(Vec2 point) const { return toWorld().apply(point); }
    Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse().apply(point); }
    /// Where the anchor lies in the world.
    Vec2 getWorldPosition() const { return localToWorld(anchor_ * size_.asVec2()); }
    /// In the parent's space.
    virtual Rect getBoundingBox() const { return toParent().apply(Rect({0, 0}, size_)); }
    Rect getWorldBox() const { return toWorld().apply(Rect({0, 0}, size_)); }

    // Look.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;

    /// The tint; its alpha is the opacity, which setColor leaves alone.
    Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    std::uint8_t getOpacity() const { return color_.a; }
    virtual void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
    /// Whether the children take on this node's tint or opacity; both are off at first.
    void setCascadeColor(bool cascade) { cascadesColor_ = cascade; }
    void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
    bool cascadesColor() const { return cascadesColor_; }
    bool cascadesOpacity() const { return cascadesOpacity_; }
    /// Tint and opacity together with what cascades down from the ancestors.
    Color displayedColor() const;

    /// Null is the ordinary program.
    Program* program() const { return program_; }
    virtual void setProgram(Program* program) { program_ = program; }
    /// Gives the program to this node and all its descendants, a widget's inner sprites among them.
    void setGLProgramTraversal(Program* program);

    // Children. They are drawn by z, ties in the order of adding, those with a negative z behind the parent.

    Node* getParent() const { return parent_; }
    /// A child that has another parent leaves it, keeping its actions. Null is ignored.
    virtual void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }
    void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }
    virtual void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    virtual void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    /// Copy the list before a loop that adds or removes children.
    virtual const std::vector<Handle<Node>>& getChildren() const { return children_; }
    /// These two look among the direct children only.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// The children that this node itself holds, back to front, whatever a container answers for getChildren().
    const std::vector<Handle<Node>>& childrenInDrawOrder();

    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(int z);

    // Life. Actions, timers and listeners work only between enter() and exit().

    /// These two cover the subtree, do nothing when repeated, and are safe in a destructor.
    void enter();
    void exit();
    bool isRunning() const { return running_; }
    /// Stops the actions and timers of the subtree.
    virtual void cleanup();

    /// Holds this node's actions, timers and update, but not its listeners or its children.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }
    /// These two pass over an exempt node and everything below it.
    virtual void pauseTraversal(bool spareSelf = false);
    virtual void resumeTraversal(bool spareSelf = false);
    void setPauseExempt(bool exempt) { pauseExempt_ = exempt; }
    bool isPauseExempt() const { return pauseExempt_; }
    /// Running and not paused.
    bool isActive() const { return running_ && !paused_; }

    /// The action starts at once and takes its first step in the next frame. Null is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// Stops every action that has the tag.
    void stopActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int runningActionCount() const { return static_cast<int>(actions_.size()); }

    Timers& timers() { return timers_; }
    /// Has update() called once a frame, after the actions and before the timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// A new listener for the caller to fill in. It hears input in this node's place in the drawing order.
    Listener* addListener();
    void removeListener(Listener* listener);
    void removeAllListeners();
    const std::vector<Handle<Listener>>& listeners() const { return listeners_; }
    void setListenersPaused(bool paused) { listenersPaused_ = paused; }
    bool isListening() const { return running_ && !listenersPaused_; }

    // Drawing.

    /// Draws the subtree if this node is visible.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void draw(Renderer&, const Transform& /*world*/) {}
    /// What the node makes ready in a frame that draws it, before anything is drawn, once it has asked the director
    /// (Director::prepareWhenDrawn).
    virtual void prepareToDraw() {}

protected:
    ~Node() override;

    /// Called before the children enter, and after they have left.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// The body of visit(): the children behind, this node, the children in front.
    void drawSubtree(Renderer& renderer, const Transform& world);

private:
    template <class T>
    void place(T& field, T value)
    {
        field = value;
        moved_ = true;
    }
    void detach(Node* child, Cleanup cleanup);

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 anchor_{0, 0};
    Vec2 skew_{0, 0};
    Size size_;
    float rotation_ = 0;
    mutable Transform toParent_;
    Color color_;
    Program* program_ = nullptr;

    Node* parent_ = nullptr;
    std::vector<Handle<Node>> children_;
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint64_t arrival_ = 0;

    mutable bool moved_ = false;
    bool byCorner_ = false;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool childrenUnsorted_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool pauseExempt_ = false;
    bool listenersPaused_ = false;

    std::string name_;
    std::vector<Handle<Action>> actions_;
    std::vector<Handle<Listener>> listeners_;
    Timers timers_{this};
};

/// A node of the design's size, placed by its corner and scaled about its middle.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

} // namespace engine
