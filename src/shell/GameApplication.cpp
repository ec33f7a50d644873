#include "shell/GameApplication.h"

#include "engine/base/NotBuilt.h"

std::unique_ptr<engine::Application> createApplication()
{
    NOT_BUILT("createApplication");
    return nullptr;
}
