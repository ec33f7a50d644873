/*
 * Holds a pointer it doesn't own; while nothing is bound, calls land on a shared do-nothing base
 * object.
 */
#include "session/SessionPresenter.h"

namespace {

SessionPresenter* boundPresenter = nullptr;

} // namespace

SessionPresenter& SessionPresenter::current()
{
    static SessionPresenter nobody;
    return boundPresenter ? *boundPresenter : nobody;
}

void SessionPresenter::bind(SessionPresenter* presenter)
{
    boundPresenter = presenter;
}
