/*
 * Logs each message before handing it to the handler, so the log has it even when no handler is
 * set.
 */
#include "engine/base/MessageBox.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

MessageBoxHandler currentHandler;

} // namespace

void showMessageBox(std::string_view text, std::string_view title)
{
    log("{}: {}", title, text);
    if (currentHandler)
        currentHandler(text, title);
}

void setMessageBoxHandler(MessageBoxHandler handler)
{
    currentHandler = std::move(handler);
}

} // namespace engine
