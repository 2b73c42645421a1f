#include "ui/UiRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/DoubleRVWindow.h"
#include "ui/FlyRewardWindow.h"
#include "ui/FreeRewardWindow.h"
#include "ui/GuideWindow.h"
#include "ui/IAPWaitWindow.h"
#include "ui/LangProxy.h"
#include "ui/MainWindow.h"
#include "ui/MissionWindow.h"
#include "ui/NotAdsWindow.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/RateWindow.h"
#include "ui/ResearchDetailWindow.h"
#include "ui/ResearchGroupView.h"
#include "ui/ResearchInfoView.h"
#include "ui/ResearchLinkProxy.h"
#include "ui/ResearchStepView.h"
#include "ui/ResearchWindow.h"
#include "ui/SafeAdapt.h"
#include "ui/SaveNoticeWindow.h"
#include "ui/SettingWindow.h"
#include "ui/ShopWindow.h"
#include "ui/SpinWindow.h"
#include "ui/TipJarWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowInfo.h"
#include "ui/WorkingTipWindow.h"

void RegisterUiComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<WindowInfo>("WindowInfo");
    ComponentRegistry::Register<LangProxy>("LangProxy");
    ComponentRegistry::Register<SafeAdapt>("SafeAdapt");
    // Windows, by class name.
    ComponentRegistry::Register<MainWindow>(MainWindow::kName);
    ComponentRegistry::Register<TopDataWindow>(TopDataWindow::kName);
    ComponentRegistry::Register<WorkingTipWindow>(WorkingTipWindow::kName);
    ComponentRegistry::Register<GuideWindow>(GuideWindow::kName);
    ComponentRegistry::Register<OVMsgTipWindow>(OVMsgTipWindow::kName);
    ComponentRegistry::Register<FreeRewardWindow>(FreeRewardWindow::kName);
    ComponentRegistry::Register<TipJarWindow>(TipJarWindow::kName);
    ComponentRegistry::Register<DoubleRVWindow>(DoubleRVWindow::kName);
    ComponentRegistry::Register<FlyRewardWindow>(FlyRewardWindow::kName);
    ComponentRegistry::Register<OfflineWindow>(OfflineWindow::kName);
    ComponentRegistry::Register<MissionWindow>(MissionWindow::kName);
    ComponentRegistry::Register<ShopWindow>(ShopWindow::kName);
    ComponentRegistry::Register<SpinWindow>(SpinWindow::kName);
    ComponentRegistry::Register<RateWindow>(RateWindow::kName);
    ComponentRegistry::Register<NotAdsWindow>(NotAdsWindow::kName);
    ComponentRegistry::Register<IAPWaitWindow>(IAPWaitWindow::kName);
    ComponentRegistry::Register<SaveNoticeWindow>(SaveNoticeWindow::kName);
    ComponentRegistry::Register<SettingWindow>(SettingWindow::kName);
    ComponentRegistry::Register<ResearchWindow>(ResearchWindow::kName);
    ComponentRegistry::Register<ResearchDetailWindow>(ResearchDetailWindow::kName);
    ComponentRegistry::Register<ResearchGroupView>(ResearchGroupView::kTemplate);
    ComponentRegistry::Register<ResearchStepView>(ResearchStepView::kTemplate);
    ComponentRegistry::Register<ResearchInfoView>(ResearchInfoView::kTemplate);
    ComponentRegistry::Register<ResearchLinkProxy>(ResearchLinkProxy::kTemplate);
}
