/*
 * Passes start, stop and query calls straight to the engine's shared routine runner and keeps no
 * list of its own, so handles and names are looked up there.
 */
#include "core/CoDelegator.h"

eng::RoutineHandle CoDelegator::Coroutine(eng::Routine routine, std::string name) {
    return eng::Engine::Get().Routines().Start(std::move(routine), std::move(name));
}

void CoDelegator::StopCoroutineEx(eng::RoutineHandle handle) {
    eng::Engine::Get().Routines().Stop(handle);
}

void CoDelegator::StopCoroutineEx(const std::string& name) {
    eng::Engine::Get().Routines().Stop(name);
}

bool CoDelegator::IsRunning(eng::RoutineHandle handle) const {
    return eng::Engine::Get().Routines().IsRunning(handle);
}
