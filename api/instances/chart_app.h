// ZcChartApp: the library's application object. Loading the library starts the regional settings,
// units and format tables; unloading releases every chart still registered.
#pragma once

#include "platform/mfc/win_app.h"

class ZcChartApp : public CWinApp {
  public:
    ZcChartApp() : CWinApp(nullptr) {}

    BOOL InitInstance() override;
    int ExitInstance() override;
};

// The one application object, made while the library loads.
ZcChartApp& ZcTheChartApp();
