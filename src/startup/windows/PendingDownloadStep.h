#pragma once

// The start-up's step for the files a dossier download left: the
// pending-download detection and first installation (services/
// PendingDownload.h) with the start-up window Avvio as its window, the
// dossier list FrmListPrat, and the start-up's own checks.
void CaricaPraticheScaricate();
