#pragma once

#include "support/ScriptedDialogs.h"

// Scripts the stop the program shows for a directive structure it does not
// handle, before it ends: "Tipo di struttura della direttiva non gestito.
// Contattare il V.M.T. riportando questo messaggio." (with
// `servizioAssistenza`: "... Contattare il servizio di assistenza V.M.T.
// ..."), title "KL5500", critical icon.
ScriptedDialogs::Step& expectStrutturaNonGestita(ScriptedDialogs& dialogs, bool servizioAssistenza = false);
