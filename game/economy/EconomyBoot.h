#pragma once
// Joins the economy and the research model to the boot. Launch::InitLogic runs, in its order:
//   step 7:  CurrencyMgr::Instance().Init();
//   step 11: ResearchMgr::Instance().Init();
//   step 14: FactoryMgr::Instance().Init();
// and then calls RegisterEconomyBoot() once, which plugs the per-frame steps
// "FactoryMgr.Update" and "ResearchMgr.m_Update" into GameHooks::battleUpdates (they run
// while the battle state is Game) and the current shop's income per second into
// GameHooks::incomePerSecond. Calling it again changes nothing.
void RegisterEconomyBoot();
