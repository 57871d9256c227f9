#pragma once

#include "platform/db/Recordset.h"

#include <QString>

#include <memory>

// The rows the R/1 print driver opens for each section and for the totals
// of the overall-data page, on the local database, read-only. The working
// context's texts enter every filter as bound values, so that no character
// of them can change the query. Database errors reach the caller.
namespace r1rows {

// Section 1: the reported principal activities of type `tipoAttivita`
// (Qry_Corsi_Componenti, section filter, ProgrAccorp 0), by IDAttivita.
std::unique_ptr<kl::Recordset> sez1Attivita(const QString& tipoAttivita);
// Section 1 under a project structure, from Qry_Corsi_Componenti by
// IDAttivita, within the dossier number: the reported macro-courses of a
// project (IdCorsoPrincipale), and the reported courses of a macro-course
// (IdMacroCorso, `delMacrocorso`) or of a project (IdCorsoPrincipale).
std::unique_ptr<kl::Recordset> sez1Macrocorsi(qint32 idProgetto);
std::unique_ptr<kl::Recordset> sez1CorsiComponenti(qint32 idPadre, bool delMacrocorso);
// Section 1: the reported handicap interventions (Qry_Interventi_CorsiPadre).
std::unique_ptr<kl::Recordset> sez1Interventi();
// Section 2: the dossier's QryOperRend rows.
std::unique_ptr<kl::Recordset> sez2();
// Section 5-A: the trainees of the reported activities (QryAllCorsi), by
// activity, surname, name and tax code.
std::unique_ptr<kl::Recordset> sez5A();
// Section 5-B: the teachers of the reported activities (QryDocCorsi), by
// activity, teacher type, surname, name and tax code.
std::unique_ptr<kl::Recordset> sez5B();
// One chosen activity: section 1's rows of `tipoAttivita` whose `colonna`
// of Corsi (IdAttivita or IdCorsoPrincipale) is `chiave`, with the section
// filter; 5-A's and 5-B's rows of the activity when reported, by the same
// order as the whole dossier's.
std::unique_ptr<kl::Recordset> sez1AttivitaScelta(const QString& tipoAttivita, const QString& colonna, qint32 chiave);
std::unique_ptr<kl::Recordset> sez5AAttivita(qint32 idAttivita);
std::unique_ptr<kl::Recordset> sez5BAttivita(qint32 idAttivita);
// Section 5-C: the activities not reported, by IdAttivita; projects left
// out under the project structure (g_StrutturaProgetto "S"), or, with
// `tipiDelRendiconto`, only the activity types of the final report
// (g_TipoAttRendiconto, whatever the structure).
std::unique_ptr<kl::Recordset> sez5C(bool tipiDelRendiconto = false);

// The totals of the overall-data page, one row each. `condizioneOre` is the
// structure's condition on Corsi for the hour totals (oreTotali), written
// by the driver from fixed texts.
std::unique_ptr<kl::Recordset> oreRendicontate(const QString& condizioneOre);
std::unique_ptr<kl::Recordset> oreRiconosciute(const QString& condizioneOre);
// Declared and reported trainees, male and female (directive 13: the
// closing declarations of the dossier's principal courses).
std::unique_ptr<kl::Recordset> allieviRendicontati();
// Recognised trainees, male and female, over the same rows.
std::unique_ptr<kl::Recordset> allieviRiconosciuti();
// TotRendVA and TotRiconVA of the reported activities.
std::unique_ptr<kl::Recordset> totaliVA();
// The activities whose expected trainee values the page sums: the dossier's
// macro-courses when it has any, else its reported activities of the final
// report's types.
std::unique_ptr<kl::Recordset> attivitaValoreAtteso(bool macrocorsi);

// A query on the local database whose working-context texts are the bound
// values [pGrupOpe], [pAnnGest], [pNumPratica] and [pNumDetermina] (the
// trimmed g_GrupOpe, g_AnnGest, the trimmed g_NumPratica and
// g_NumDetermina): those it names are declared and bound.
std::unique_ptr<kl::Recordset> apriConContesto(const QString& sql);

// The dossier key without the directive, on Corsi, in those bound values.
QString filtroPratica();

// The condition on Corsi of the two hour totals for the working context's
// structure and directive; an empty text for a structure other than "S"
// and "N".
QString condizioneOre();

}  // namespace r1rows
