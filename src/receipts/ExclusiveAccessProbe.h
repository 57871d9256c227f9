#pragma once

#include <QString>

// Exclusive-access probes of the receipts database, asked before an
// operation that changes both databases: nobody else may be connected while
// it runs. Both close g_cnVX7310 when it is open and reopen it with
// ApriConnessioneVX7310("ESCLUSIVO"). They never raise.

// The start-up's probe. True with g_cnVX7310 left open exclusively. On any
// failure (others connected, file missing, password refused): in the run
// mode "DEBUG" first an OK box "Errore <number>" CR LF <description>; then
// the information box titled "VX7310 - Elaborazione Dati." asking to close
// every other access; g_cnVX7310 is left empty and the answer is False.
bool VerificaAccessoEsclusivoVX7310Avvio();

namespace receipts_detail {
// The probe with the second line of its message, which is all that tells
// the probes apart.
bool verificaAccessoEsclusivo(const QString& secondaRiga);
}  // namespace receipts_detail
