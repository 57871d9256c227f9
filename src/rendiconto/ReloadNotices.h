#pragma once

#include <QString>

// The notice of a dossier loaded before, some of whose activities were
// already confirmed at consuntivo ("gestite a consuntivo.", "consuntivi") or
// certified at riconosciuto ("certificate a riconosciuto.", "riconosciuti"):
// title "Caricamento Pratica: " + g_NumPratica, information icon.
void AvvisaPraticaGiaGestita(const QString& stato, const QString& compilati);
