#pragma once

#include <QString>
#include <QtGlobal>

// Yes/no questions on the flags of a directive (table Direttiva). Flags are
// compared exactly and case-sensitively with "S": a Null, "s" or " S" flag is
// not "S". Unless said otherwise, a missing directive row is an error for
// the caller (3021), as is any other database error. Without arguments they
// ask about the working-context directive (g_CodDiret, g_AnnGest).

bool LeggiTotContrConsuntivo();
bool LeggiTotContrRiconosciuto();
bool DirettivaAssocMacrovoci();
bool DirettivaObbligoAllieviRendicontabili();

// True without reading in the closing period ("C") of the four directives of
// DirettivaAnno2009Speciale; otherwise ObbligoGiustificativi is "S".
bool LeggiObbligoGiustificativi();

// "S" True, "N" False; anything else (Null included) shows the notice
// titled "Verifica obbligatorietà fine corso" and answers True.
bool DirettivaObbligoFineCorso();

// UtilizzaCoeffIstr as text. A failed read (missing row, Null) shows the
// "Dati mancanti" message and ends the program.
QString DirettivaUtilizzaCoeffIstr();

// The directive is an L2 structure with project operations
// (StrutturaDirettiva "L2", TipoCreaOperazione "P"); a missing row is False.
bool DirettivaL2OperazioniP();

// Flags of a directive given by key.
bool DirettivaConCheckList(quint8 CodDiret, int AnnGest);
bool DirettivaObbligoChiusura(quint8 CodDiret, int AnnGest);

// Receipts required for the dossier's directive (the directive of its first
// activity), or always under the directives of DirettivaAnno2009Speciale.
bool DirettivaObbligoGiustificativi(const QString& NumPratica);

// After a reload of Direttiva: when no directive requires reportable
// trainees, all of them are made to (one UPDATE) and the answer is False;
// otherwise nothing changes and the answer is True.
bool ForzaObbligoAllieviRendicontabili();

// The working-context directive is one of "1-2009", "33-2009", "60-2009",
// "62-2009".
bool DirettivaAnno2009Speciale();
