#pragma once

#include <QString>

// The trainee and teacher checks of the working-context dossier before its
// final report is printed (ControllaAllieviDocentiStampa), and their steps
// one by one: the R/1 print control asks the same questions in its own
// order and with its own exits, so it calls the steps it needs from here
// instead of a copy. Lists come in the order the queries return them; line
// breaks are CR LF. Database errors reach the caller.

// The three outcomes of the group.
struct EsitoAllieviDocenti {
    enum class Esito {
        Superato,    // every step passed
        Anomalia,    // a blocking anomaly: `anomalia` holds its text
        Interrotto,  // the user cancelled a warning
    };
    Esito esito = Esito::Superato;
    QString anomalia;
};

// The whole group, in order: the directive structure (g_StrutturaProgetto
// other than "S" and "N" ends the program), courses without trainees,
// the three warnings (skipped once the final report is transmitted),
// the structure again, courses without teachers, the teacher-register
// tidy-up, the four passes on the teachers' texts, the teaching records.
EsitoAllieviDocenti ControllaAllieviDocentiStampa();

// The structure is "S" or "N"; otherwise the program's message on an
// unmanaged structure and the end of the program (kl::ProgramEnded).
void VerificaStrutturaProgettoStampa();

// "I seguenti corsi non hanno allievi iscritti:" and a course line for each
// examined course with no AllieviIscrizioni row; empty when there is none.
// The courses examined depend on the structure and the directive code;
// under structure "N" and a directive other than 13 and 60 they are those
// of the dossier's number, or, for the R/1 print control, of the whole
// dossier key.
enum class CorsiSenzaAllievi { NumeroPratica, ChiavePratica };
QString AnomaliaCorsiSenzaAllievi(CorsiSenzaAllievi corsi = CorsiSenzaAllievi::NumeroPratica);
// "I seguenti corsi non hanno docente/i :" likewise for DocentiCorsi.
QString AnomaliaCorsiSenzaDocenti();

// The warnings on the dossier's enrolments (every course under the full
// dossier filter): no auditor trainee, no phasing-out indication (Null
// counts as none), every hourly cost 0 (Null counts as 0). Each asks OK or
// Cancel (information icon, title "Controllo dati di stampa") only when the
// situation holds; False when the user answered Cancel.
bool AvvisoNessunUditore();
bool AvvisoNessunPhasingOut();
bool AvvisoCostoOrarioZero();

// Every Null experience (EsperienzeProf1..3) of the dossier's teachers
// becomes the empty text, in one transaction.
void CompletaEsperienzeDocenti();

// The four passes on the teachers' study titles and experiences ("#", then
// line breaks): the text of the first pass that lists a teacher; empty when
// none does. The R/1 print control closes its two line-break texts with
// the request of its "#" texts, word for word.
enum class RichiestaACapo { EliminaACapo, ComeCancelletto };
QString AnomaliaTestiDocenti(RichiestaACapo richiesta = RichiestaACapo::EliminaACapo);

// "I dati delle docenze non sono completi. ..." and a line for each
// teaching record of the dossier lacking its teacher type, hours or hourly
// cost; empty when there is none.
QString AnomaliaDocenzeIncomplete();
