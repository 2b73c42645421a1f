/*
 * Opens the research window on a group after logging it, or logs an error and returns false when
 * the group is null, without opening anything.
 */
#include "ui/ResearchLink.h"

#include "engine/base/Log.h"
#include "refdata/EnumTraits.h"
#include "research/ResearchAreaGroup.h"
#include "research/ResearchInfo.h"
#include "ui/ResearchWindow.h"

bool ResearchLink::Open(ResearchAreaGroup* group, ResearchInfo* info) {
    if (!group) {
        eng::Log::Error("research go: the area has no research group");
        return false;
    }
    eng::Log::Info("research go: {} research {}", EnumName(group->area), info ? info->Index() : 0);
    ResearchWindow::OpenWindow(group, info);
    return true;
}
