#pragma once
// The loading window's gate between loading and play: at least limitTime seconds and until
// the boot is done. The first load waits 3.0 s, later ones 1.5 s.
#include "core/Singleton.h"

class LoadingGate : public Singleton<LoadingGate> {
  public:
    void Open();   // the loading window is about to show
    void Close();  // the window went away without finishing
    // bootDone: Launch.isInit, the managers and world views are ready.
    void Update(float dt, bool bootDone);
    bool IsOpen() const { return m_open; }

    float curTime = 0.0f;
    float limitTime = 3.0f;
    bool complete = false;
    bool outTime = false;

  private:
    bool m_open = false;
};
