#pragma once

// The current dossier (g_NumPratica) has at least one macro-course
// (Corsi.TipoAttivita "M"). Reads only; database errors reach the caller.
bool EsistonoMacrocorsi();
