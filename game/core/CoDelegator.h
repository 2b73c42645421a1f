#pragma once
// Runs routines for code that is not itself a component. All on the main thread.
#include <string>

#include "core/SingletonComponent.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

class CoDelegator : public SingletonComponent<CoDelegator> {
  public:
    eng::RoutineHandle Coroutine(eng::Routine routine, std::string name = {});
    void StopCoroutineEx(eng::RoutineHandle handle);
    void StopCoroutineEx(const std::string& name);
    bool IsRunning(eng::RoutineHandle handle) const;
};
