#pragma once

#include "r1print/p/Sez1RowsP.h"

#include <QString>
#include <QtGlobal>

namespace kl {
class Recordset;
}

struct StatoStampaR1P;

// The figures of a section-1 page of a project-structured dossier: a course
// ("C"), a macro-course ("M") or a project ("P"). A course's figures are
// its own; a macro-course's or a project's are summed over its component
// courses.

// The condition on Corsi that selects the courses a page sums: the course
// itself ("C"); the courses ('C') of the macro-course ("M", IdMacrocorso)
// or of the project ("P", IdCorsoPrincipale, which the courses of its
// macro-courses carry too). With `soloRendicontati` only the reported ones
// (Rendicontato 'S') of a macro-course or project. Any other kind raises 5.
QString corsiDelTipoP(const QString& tipo, qint32 id, bool soloRendicontati);

// The driver's row of an activity of the kind: the current row of
// rsCorsiMacrocorso ("C"), rsMacrocorsi ("M") or rsProgetti ("P"); 91 when
// that list is not open.
kl::Recordset& rigaDelTipoP(const StatoStampaR1P& stato, const QString& tipo);

// The page's activity as one row of the section-1 tables, from its own Corsi
// row `attivita` (ProgrAccorp, Certificato): the planned hours its own (a
// project: summed over its macro-courses when the dossier has any, else
// over its courses); the declared and recognised hours, trainees and
// expected values summed over its courses, reported or not (the recognised
// hours read only when they show: a self-certified directive and a
// Certificato "S"). A sum over no course is Null.
CorsoSez1P rigaMacrocorsoP(qint32 id, const QString& tipo, const kl::Recordset& attivita);

// The expense statement from the line below "Spesa": one line per declared
// line of the page's courses (QryRendConsuntivo; summed by description,
// group and Concorre_Calcolo for a macro-course or project), by group; the
// approved amount of the group's first macro-item of its courses (summed
// from the activity's own approved items when the dossier has
// macro-courses, else from its courses' QryMacrovoci; " " when its courses
// have no macro-item of the group, "approvato" for group 17), the declared
// amount and the first recognised amount of the group (QryRendRiconosciuto,
// summed likewise; "E.   " when none or Null), or 14 dots when not
// `riconosciutoVisibile`. Declared and recognised amounts count in their
// totals when their Concorre_Calcolo is "S"; every approved amount printed
// counts. A line at 25 cm or lower goes on a new sheet. y ends one pitch
// below the last line (0.2 cm below "Spesa" without lines).
// `opzioni`: elencoSecondoStruttura and approvatoGruppo17Sempre as in
// OpzioniSez1MacrocorsoP (Sez1MacroCoursePageP.h).
struct OpzioniSpesaMacrocorsoP {
    bool elencoSecondoStruttura = false;
    bool approvatoGruppo17Sempre = false;
};
TotaliSpesaSez1P righeSpesaMacrocorsoP(PaginaSez1& pagina, qint32 id, const QString& tipo, bool riconosciutoVisibile,
                                       const OpzioniSpesaMacrocorsoP& opzioni = {});
