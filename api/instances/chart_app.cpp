// ZcChartApp and the library's load and unload entries.
#include "api/instances/chart_app.h"

#include "api/instances/handle_table.h"
#include "framework/app/application.h"
#include "framework/app/intl.h"
#include "framework/app/units.h"
#include "framework/format/date_time.h"
#include "framework/format/formatter.h"
#include "framework/format/text_format.h"
#include "framework/objects/array.h"
#include "graphics/window/window.h"
#include "interaction/hooks/engine_hooks.h"
#include "support/constants.h"

BOOL ZcChartApp::InitInstance() {
    CWinApp::InitInstance();
    ZcWaive(ZcIntl::Load(), "regional settings that cannot be read keep the built-in ones");
    ZcWaive(ZcUnits::Initialize(), "units that cannot be set up keep the built-in ones");
    ZcFormatter::InitTables();
    ZcTextFormat::LoadDefault();
    ZcDateTime::LoadNames();
    // Made now, so that they outlive the charts that the exit step releases.
    ZcChHandleTable();
    ZcWindow::FromHandle(nullptr);  // the window map
    ZcTheApplication();
    return kZcTrue;
}

int ZcChartApp::ExitInstance() {
    ZcChHandleTable().RemoveAll();
    return CWinApp::ExitInstance();
}

ZcChartApp& ZcTheChartApp() {
    static ZcChartApp app;
    return app;
}

// Constructor and destructor functions rather than static objects, so that the order does not depend on
// where this file lands among the static initialisers.
__attribute__((constructor)) static void ZcChartLibraryLoad() {
    ZcInstallEngineHooks();
    AfxLibraryAttach(ZcTheChartApp());
}

__attribute__((destructor)) static void ZcChartLibraryUnload() {
    AfxLibraryDetach();
}
