/*
 * Shows the construction or research that occupies the only free hand and offers to finish it for
 * diamonds. SetData finds the job, stores it with isWorker and then opens the window; OnPreOpen,
 * InitMsg, RefreshTime and OnFinish all branch on those fields, so they must be set before
 * opening. While the window is open, time messages redraw the countdown and completion messages
 * close it. OnPreClose lets go of the job.
 */
#include "ui/WorkingTipWindow.h"

#include "economy/BaseAreaInfo.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "research/ResearchGroup.h"
#include "research/ResearchInfo.h"
#include "research/ResearchMgr.h"
#include "services/MsgTips.h"
#include "ui/BusyJobRules.h"
#include "ui/LangProxy.h"
#include "ui/ResearchWindowRules.h"

// The job is looked up into locals first, and the window's fields are written only once it is
// found. A failed lookup therefore leaves the window's data untouched and opens nothing.
void WorkingTipWindow::SetData(bool _isWorker) {
    WorkingTipWindow* w = Instance();
    if (!w) return;  // the manager has logged the missing template
    BaseAreaInfo* area = nullptr;
    ResearchInfo* research = nullptr;
    if (_isWorker) {
        // A fresh count finds the construction in progress (it sets InBuildArea).
        FactoryMgr::Instance().GetWorkerUseCount();
        FactoryInfo* shop = FactoryMgr::Instance().GetCurrentFactory();
        area = shop ? shop->InBuildArea : nullptr;
        if (!area) {
            eng::Log::Warning("WorkingTipWindow: no construction in progress");
            return;
        }
    } else {
        // The returned count is not used; as in the builder branch, the call is made before the
        // current job is read.
        ResearchMgr::Instance().GetResearchUseCount();
        ResearchGroup* g = ResearchMgr::Instance().GetGroup(FactoryMgr::Instance().CurFactoryID());
        research = g ? g->curResearch : nullptr;
        if (!research) {
            eng::Log::Warning("WorkingTipWindow: no research in progress");
            return;
        }
    }
    // isWorker and the matching pointer are set together, and the other pointer becomes null, so
    // just one kind of job is held at a time.
    w->isWorker = _isWorker;
    w->areaInfo = area;
    w->researchInfo = research;
    if (_isWorker) {
        Util::SetText(w->m_title, "WORKER IS BUSY");
        Util::SetText(w->m_desc,
                      "Currently the construction is in progress, please use diamonds to speed "
                      "up the progress");
        if (w->m_icon) w->m_icon->SetSprite("UI", "Research/icon_build");
    } else {
        Util::SetText(w->m_title, "RESEARCH IS BUSY");
        Util::SetText(w->m_desc,
                      "Currently the research is in progress, please use diamonds to speed up "
                      "the progress");
        if (w->m_icon) w->m_icon->SetSprite("UI", "Research/icon_research");
    }
    WindowMgr::Instance().OpenWindow<WorkingTipWindow>();
}

// Time and cost bind the plain Text because RefreshTime writes finished strings to them; title,
// description and tip go through LangProxy to be translated.
void WorkingTipWindow::InitCtrl() {
    m_icon = BindImage("Root/icon");
    m_title = BindText("Root/ribbon/txtTitle");
    m_desc = BindText("Root/txtDesc");
    m_time = Bind<eng::ui::Text>("Root/txtTime", "Text");
    m_tip = BindText("Root/txtTip");
    m_fill = BindImage("Root/Bar/fill");
    BindButton("Root/btnFinish", [this] { OnFinish(); });
    m_cost = Bind<eng::ui::Text>("Root/btnFinish/face/txtCost", "Text");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
}

// Fills in time, bar and cost before the window appears, so values from the previous job are not
// shown. The tip then names the job: the room's title for a build, the short description for a
// research.
void WorkingTipWindow::OnPreOpen() {
    RefreshTime();
    if (!m_tip) return;
    if (isWorker && areaInfo && areaInfo->RefRoom)
        Util::SetText(m_tip, areaInfo->RefRoom->Title);  // the table's title, translated
    else if (!isWorker && researchInfo)
        m_tip->SetRaw(ResearchWindowRules::ShortDesc(*researchInfo));  // translated, room names
}

// Time, fill and cost come from a single BusyJobView, so they describe the same moment. With no
// job held it returns early and leaves the widgets as they are.
void WorkingTipWindow::RefreshTime() {
    BusyJobView v;
    if (isWorker && areaInfo)
        v = BusyJobRules::ForArea(*areaInfo);
    else if (!isWorker && researchInfo)
        v = BusyJobRules::ForResearch(*researchInfo);
    else
        return;
    if (m_time) m_time->SetText(v.time);
    if (m_fill) m_fill->SetFillAmount(v.fill);
    if (m_cost) m_cost->SetText(v.cost);
}

void WorkingTipWindow::InitMsg() {
    // Only messages for the kind of job on show are subscribed, so a research tick does not redraw
    // a construction and the reverse.
    if (isWorker) {
        Listen<&WorkingTipWindow::OnTimeChange>(SendType::CheckUnlockTimeChange, this);
        Listen<&WorkingTipWindow::OnJobDone>(SendType::RoomUnlock, this);
        // A rank-up's end is an upgrade: the window must not linger at 00:00:00.
        Listen<&WorkingTipWindow::OnJobDone>(SendType::RoomUpgrade, this);
    } else {
        Listen<&WorkingTipWindow::OnTimeChange>(SendType::CheckResearchimeChange, this);
        Listen<&WorkingTipWindow::OnJobDone>(SendType::ResearchUnlock, this);
    }
}

void WorkingTipWindow::OnPreClose() {
    // The job is held only while the window shows it.
    areaInfo = nullptr;
    // Both pointers are cleared whichever job was shown; from then on RefreshTime and OnFinish
    // find no job and do nothing.
    researchInfo = nullptr;
    BaseWindow::OnPreClose();
}

// The message serves only as a tick: its payload is ignored and the time is worked out from the
// held job.
void WorkingTipWindow::OnTimeChange(const Payload&) {
    RefreshTime();
}

void WorkingTipWindow::OnJobDone(const Payload&) {
    CloseWindow();
}

// A false result from either rule leads to the no-diamonds tip and leaves the window open. A
// finished construction closes the window directly, while a finished research leaves that to
// OnJobDone.
void WorkingTipWindow::OnFinish() {
    if (isWorker && areaInfo) {
        if (BusyJobRules::FinishArea(*areaInfo))
            CloseWindow();
        else
            MsgTips::ShowNoDiamondTip();
    } else if (!isWorker && researchInfo) {
        // The window closes on the research's end (ResearchUnlock).
        if (!BusyJobRules::FinishResearch(*researchInfo)) MsgTips::ShowNoDiamondTip();
    }
}
