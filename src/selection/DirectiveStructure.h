#pragma once

// The directive structure g_StrutturaProgetto is neither "S" nor "N": shows
// "Tipo di struttura della direttiva non gestito. Contattare il V.M.T.
// riportando questo messaggio." (critical icon, title "KL5500") and ends the
// program (kl::ProgramEnded).
[[noreturn]] void StrutturaDirettivaNonGestita();
