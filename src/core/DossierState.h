#pragma once

#include "platform/base/Variant.h"

#include <QString>

// Small read-only lookups on the state of a dossier.

// True when the first Corsi row of the dossier has RendicontoTrasmesso True
// (False without rows). Errors reach the caller.
bool RendicontoTrasmessoPratica(const QString& NumPratica);

// True when the first Rendiconti row of the dossier has ConsuntivoStampato
// "S" (False without rows). Errors reach the caller.
bool LeggiConsuntivoStampato(const QString& NumPratica);

// True when every activity of the working-context dossier of the reported
// types has expenses (Spese_Sostenute) in the working-context period; False
// when the dossier has no such activity. Errors are shown ("General
// (Tutti_Gestiti) - number - description", title "Contattare il V.M.T.")
// and give False.
bool Tutti_Gestiti();

// What Tutti_Gestiti finds, with its failure apart: the error has been
// shown (as Tutti_Gestiti shows it), and a command that asked ends there,
// with no refusal that blames the declarations.
enum class EsitoTuttiGestiti { Tutte, NonTutte, Errore };
EsitoTuttiGestiti VerificaTuttiGestiti();

// NumInstall of the operator's Installazione row, as stored. No row is an
// error for the caller (3021).
kl::Variant LeggiNumInstall();
