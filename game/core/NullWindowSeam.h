#pragma once
// No window manager: windows are only named in the log, so a headless run still shows which
// window would be open.
#include "core/IWindowSeam.h"
#include "core/SeamSkipLog.h"

class NullWindowSeam : public IWindowSeam {
  public:
    void CloseGroupWindow(int group) override;
    void OpenWindow(const std::string& className) override;
    eng::GameObject* NormalLayer() override;

  private:
    SeamSkipLog m_log{"WindowSeam"};
};
