#pragma once

#include <QString>

// The state of a dossier's final report (table Rendiconti, found by
// NumPratica alone, first row) and the notice shown when its consuntivo
// data are frozen. Read-only; errors reach the caller.

// The dossier's row exists and its DataRichiestaRevisore is not empty (Null
// and the empty text both mean "not requested").
bool LeggiDataRichiestaRevisore(const QString& NumPratica);
// The same date as text (CampoInStringa "str"); empty when not requested.
QString TestoDataRichiestaRevisore(const QString& NumPratica);

// The working-context dossier's row exists and its ConsuntivoStampato is
// exactly "S". The argument is not used.
bool LeggiConsuntivoStampatoRend(const QString& nonUsato);

// IdRevisore of the dossier's row is not empty; False without a row.
bool LeggiIdRevisore(const QString& NumPratica);

// The working-context dossier has a Rendiconti row.
bool EsisteRendiconto();

// "è stato richiesto il revisore." when the auditor was requested, else
// "esistono DPS Trasmesse" when Trasmessi holds a row of the dossier, else
// the empty text.
QString VerificaRevisoreRichiesto(const QString& NumPratica);

// The consuntivo data of the working-context dossier are complete: every
// activity of the reported types is included in or excluded from the final
// report, and, when the dossier manages client companies, every reported
// course has them handled (CommittentiTuttiGestitiC).
bool AttivitaNonRendicontateCommittenti();

// The notice that the consuntivo data of the working-context dossier can no
// longer change (auditor requested with complete data, or consuntivo
// printed); nothing once the final report was transmitted.
void AvvisaPraticaBloccata();
