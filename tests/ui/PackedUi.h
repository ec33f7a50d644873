// The UI in a town, on the packed sample content. Anything found missing fails the test.
#pragma once

#include "data/tables/Tables.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Widget.h"
#include "tests/ui/UiTest.h"
#include "ui/resources/I18NUtils.h"
#include "ui/resources/LayoutCache.h"
#include "ui/resources/MyPicManager.h"
#include "ui/shaders/CustomShaders.h"

#include <algorithm>
#include <utility>
#include <vector>

/// The tags of placed cells as a player reads them: row by row from the top, each row from the left.
inline std::vector<int> inReadingOrder(std::vector<std::pair<engine::Vec2, int>> places)
{
    std::ranges::sort(places, [](const auto& a, const auto& b) {
        return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
    });
    std::vector<int> tags;
    for (const auto& place : places)
        tags.push_back(place.second);
    return tags;
}

class PackedUi : public UiTest {
protected:
    PackedUi()
    {
        engine::setMissingObserver([](auto kind, auto name) { ADD_FAILURE() << "missing " << kind << ' ' << name; });
        engine::files::setResourceRoot(VORNHALE_BUILD "/content");
        engine::files::setSearchPaths(
            {"Effect/Particle", "Effect", "Font", "GUI", "Role", "Sound/Effect", "Table", "i18n"});
        I18NUtils::initialize(engine::Language::English);
        manager::MyPicManager::initDictionaryByPath();
        CustomShaders::loadCustomShaders();
        enterTown();
    }
    ~PackedUi() override
    {
        engine::setMissingObserver({});
        LayoutCache::destroyInstance();
        manager::MyPicManager::clear();
        engine::releaseResources();
        TABLES::bindLanguagePath({});
        engine::files::setResourceRoot(VORNHALE_BUILD "/none");
    }

    /// The frontmost shown widget with that name, or whose text contains it.
    static engine::Widget* shown(std::string_view what, engine::Node* within = engine::director().runningScene())
    {
        engine::Widget* found = dynamic_cast<engine::Widget*>(within);
        if (found && found->getName() != what && found->shownText().find(what) == std::string_view::npos)
            found = nullptr;
        for (engine::Node* child : within->childrenInDrawOrder())
            if (engine::Widget* inner = child->isVisible() ? shown(what, child) : nullptr)
                found = inner;
        return found;
    }

    /// The first node of that name at any depth below `within`, itself included, shown or not, in the order of the
    /// children; null when there is none or `within` is null.
    static engine::Node* named(engine::Node* within, std::string_view name)
    {
        if (!within || within->getName() == name)
            return within;
        for (engine::Node* child : within->getChildren())
            if (engine::Node* found = named(child, name))
                return found;
        return nullptr;
    }

    static void hold(engine::Vec2 point, float seconds)
    {
        engine::input().touch(engine::TouchPhase::Began, 0, point);
        wait(seconds);
        engine::input().touch(engine::TouchPhase::Ended, 0, point);
        frames(1);
    }
    static void tap(std::string_view what, float seconds = 0)
    {
        ASSERT_TRUE(shown(what)) << what;
        hold(shown(what)->getWorldBox().centre(), seconds);
    }

    static void shot(const std::string& name)
    {
        engine::files::makeFolder(VORNHALE_BUILD "/screens/ui");
        EXPECT_TRUE(engine::takeScreenshot().savePng(VORNHALE_BUILD "/screens/ui/" + name + ".png"));
    }
};
