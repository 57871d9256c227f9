#pragma once

// The program's one answer to a directive structure g_StrutturaProgetto
// other than "S" and "N" wherever it matters (maturati, consuntivo totals,
// merged courses, the selectors' project rows): "Tipo di
// struttura della direttiva non gestito. Contattare il V.M.T. riportando
// questo messaggio." (with `servizioAssistenza`: "... Contattare il servizio
// di assistenza V.M.T. ..."), critical icon, title "KL5500"; then the
// program ends (kl::ProgramEnded).
[[noreturn]] void strutturaDirettivaNonGestita(bool servizioAssistenza = false);

// The same message alone, for a caller that must put the data back before
// the program ends.
void AvvisoStrutturaDirettivaNonGestita(bool servizioAssistenza = false);
