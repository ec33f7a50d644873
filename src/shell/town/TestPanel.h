// The developers' panel of test commands. The town holds it hidden, and nothing in the game shows it.
#pragma once

#include "engine/widgets/EditBox.h"

class TestPanel final : public engine::Widget {
public:
    TestPanel();

private:
    /// Its background's touch: hides a shown panel, or shows a hidden one.
    void touchTestBtn();
    void addButton(const char* title, engine::Vec2 position, std::function<void()> released);
    engine::EditBox* addBox(const char* text, engine::Vec2 position, engine::Size size = {100, 40});

    void addSessionControls();
    void addCheatControls();
    void addCheckControls();
    void checkFlagCounterCallback(int kind, std::string_view ids);
    static void additemCallback(std::string_view items, int count);

    engine::Node* checkDataImage_;
};
