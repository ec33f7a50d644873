// A resource folder for one test, to which it adds sheets and layouts, and a record of what was found missing.
#pragma once

#include "engine/base/Value.h"
#include "engine/render/SpriteFrame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/ui/UiTest.h"
#include "ui/resources/I18NUtils.h"
#include "ui/resources/MyPicManager.h"

// Points the engine's resource root and writable path at one temporary folder, writes small sprite
// sheets into it on request, and notes the name of each thing the engine reports missing. The base
// constructor has already run its first scene when this one moves the paths. The destructor clears
// global state that would otherwise reach the next test.
class UiResources : public UiTest {
protected:
    UiResources()
    {
        engine::files::setResourceRoot(folder.path());
        engine::files::setWritablePath(folder.path());
        engine::setMissingObserver([this](std::string_view, std::string_view name) { missing.emplace_back(name); });
    }
    ~UiResources() override
    {
        // The observer captured this, and missing is destroyed once this body ends, so the
        // observer has to go first.
        engine::setMissingObserver({});
        manager::MyPicManager::clear();
        engine::SpriteFrameCache::instance().clear();
        I18NUtils::initialize(engine::Language::English);
        TABLES::bindLanguagePath({});
    }

    /// Every frame is 4 by 4 pixels.
    void addSheet(const std::string& file, const std::vector<std::string>& names)
    {
        using engine::Dictionary;
        Dictionary places;
        for (const std::string& name : names)
            places[name + ".pkm"] = Dictionary{{"x", 0}, {"y", 0}, {"width", 4}, {"height", 4}};
        // The sheet names its texture by bare file name, so the picture goes into the sheet's own
        // folder.
        folder.write(engine::files::folderOf(file) + "white.pkm", pkmOfBlocks(1, {engine::kWhite}));
        folder.write(file, engine::printDictionary({{"texture", "white.pkm"}, {"frames", places}}));
        manager::MyPicManager::initDictionaryByPath();
    }

    TempFolder folder;
    std::vector<std::string> missing;
};
