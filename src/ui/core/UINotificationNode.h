// The game's heartbeat: a node outside every scene that pumps the network and drives the timed work.
#pragma once

#include "engine/scene/Node.h"

class UINotificationNode : public engine::Node {
public:
    static UINotificationNode* create() { return engine::make<UINotificationNode>(); }
    UINotificationNode();

    void gameUpdate(float seconds);
    void gameUpdatePerHalfSecond(float) {}
    void gameUpdatePerSecond(float seconds);
    void gameUpdateTenSecond(float) {}
    void gameUpdateThirtySecond(float) {}
    void gameUpdatePerMinute(float seconds);
    void gameUpdatePerFiveMinute(float) {}

    void sceneTransitionFadeEnd();

protected:
    ~UINotificationNode() override;
};
