// The dialogs' own entries replace the bridge's stand-ins as the library loads, before any chart can ask
// for a dialog. A constructor function, so that it does not depend on the order of static initialisers:
// the built-in table it writes is made on first use.
#include "formatting/managers/dialog_entries_p.h"

__attribute__((constructor)) static void ZcFormattingLibraryLoad() {
    ZcInstallDialogEntries();
}
