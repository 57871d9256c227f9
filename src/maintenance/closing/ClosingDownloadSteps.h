#pragma once

#include "core/RecordLayout.h"

#include <QString>
#include <QStringList>

class FinestraServizi;

// The steps of the closing declaration's download that stand apart from
// its driver.

// One request to the central service SCARICADPSCHIUSURA through the bridge
// ("controllo" or "scarico"), with the identity: on an accepted reply its
// files are written into the program folder (a broken container writes
// nothing) and the result is True. An error of the request is shown
// ("number - description", no title) and gives False. The wait panel is
// left visible.
bool RichiediDatiDPSChiusura(FinestraServizi& finestra, const QString& operazione);

// The same request to the bridge service of the INI key `servizio` (the
// download's central service), the query "gruppo", "codice", "pratica",
// "operazione" and the identity; a broken container is told under
// `titolo`. In the "DEBUG" command-line mode an error is shown again at
// each retry (bounded).
bool RichiediDatiScarico(FinestraServizi& finestra, const QString& servizio, const QString& operazione,
                         const QString& titolo);

// The files whose records the control file PROVVI_CONTROLLO.txt counts, in
// its order: field 2k - 1 names the file at entry k - 1, field 2k counts its
// records.
inline constexpr std::array<const char16_t*, 5> kControlloChiusura{u"PROVVI_ATTIVITA", u"PROVVI_SPESA",
                                                                   u"PROVVI_AZIENDA", u"PROVVI_GIUSTIFICATIVI",
                                                                   u"PROVVI_QUOTE_PARTE"};

// The control file PROVVI_CONTROLLO.txt (its first line), its names and
// counts read by ConteggiFileControllo (a field refused raises
// ErroreCampoDiRisposta naming it and SCARICADPSCHIUSURA), each count then
// judged by whether it is 0: field 2 at 0 refuses; field 4 at 0 refuses
// unless every activity of the reported types is an excluded action; field
// 6 at 0 refuses a dossier that manages client companies (the command line
// "DEBUG" first shows "Mancano i dati delle aziende"); field 8 or 10 at 0
// refuses when the directive requires receipts, except with the command
// line "DEBUG" ("Mancani i record dei giustificativi e delle quote parte",
// then accepted). Errors (a missing file, an empty one: 62) reach the
// caller.
bool VerificaFileControlloDPS99();

// The dossier's quote shares of the receipts database (g_dbVX7310): every
// GiustifCorsi row of its courses there. True when the statement ran.
bool CancellaQuoteParteDPS99(const QString& NumPratica);

// The dossier's period-99 rows of Val_Att_e_Ore, Spese_Sostenute,
// Spese_Sostenute_SEDEGIUST and AziendeCorsiDichiarazioni, in one
// transaction. True when done; False, nothing deleted, on an error.
bool CancellaDatiLocaliDPS99(const QString& NumPratica);

// The calendar year of the dossier's period-99 Val_Att_e_Ore rows (the
// first found). 3021 when there is none.
int LeggiAnnoSolareChiusura();

// CaricaMaturatiParziali580 then CaricaMacrovoci580 for each activity of
// the dossier, the scratch table TblMaturatiParziali emptied before each
// and left empty at the end, all in one transaction in
// which each activity's rebuild keeps its own all-or-nothing rule; what
// ends the run half way keeps the activities done before. True at the end;
// an error is shown ("number - description") and gives False, as does a
// macro-item rebuild that failed (after its own message), the transaction
// then undone; an item whose maturato could not be computed is such an
// error, told once by the item (naming the activity and the item).
// `primaDelCommit`, when given, runs just before the commit of a
// recalculation that ended (never before the commit of one stopped half way).
bool RicalcolaMaturatiPratica(const QString& NumPratica, void (*primaDelCommit)() = nullptr);

// The seven PROVVI_ files of the program folder: deleted ("del"), or first
// copied into the folder "scaricoDPS99" (created when missing) with the
// extension given (".car", ".bad"), replacing an earlier copy. Errors reach
// the caller.
void SpostaFileScaricoDPS99(const QString& modo);

// The files `nomi` + ".txt" of the program folder, each that exists:
// deleted ("del"), or moved into the folder `sottocartella` of the program
// folder (created when missing) as its name + `modo` (".car", ".bad"),
// replacing an earlier copy in one step. Errors reach the caller, their
// source naming what could not be filed: the folder (76), or the downloaded
// file (70 not allowed, 61 a full disk, 75 another failure).
void ArchiviaFileScaricati(const QString& sottocartella, const QStringList& nomi, const QString& modo);
