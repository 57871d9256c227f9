#pragma once

// The directive structure g_StrutturaProgetto is neither "S" nor "N": the
// program's one message for it ("Tipo di struttura della direttiva non
// gestito. Contattare il V.M.T. riportando questo messaggio.", critical icon,
// title "KL5500", calc/StructureMessage.h), then the program ends
// (kl::ProgramEnded).
[[noreturn]] void StrutturaDirettivaNonGestita();
