#pragma once

#include <QString>

#include <functional>
#include <vector>

class FinestraServizi;
class FinestraCofinanziamento;

// The completeness checks of the working-context dossier's final report
// before the definitive R/1 is printed and sent: an ordered table of steps,
// each run only after the steps before it passed, the first failing one
// ending the run with False. A step ends the run one of two ways: with a
// text, shown in an information box (the application's title) after the
// default pointer is restored, or quietly, after the boxes of its own.
// Database errors reach the caller; what a step changed stays changed.

// How one step ended.
struct EsitoPasso {
    enum class Tipo { Avanti, Messaggio, Silenzioso };
    Tipo tipo = Tipo::Avanti;
    QString testo;  // the text of the message exit

    static EsitoPasso avanti() { return {}; }
    static EsitoPasso messaggio(const QString& testo) { return {Tipo::Messaggio, testo}; }
    static EsitoPasso silenzioso() { return {Tipo::Silenzioso, {}}; }
    // A text that is empty when the step passed.
    static EsitoPasso seAnomalia(const QString& anomalia) {
        return anomalia.isEmpty() ? avanti() : messaggio(anomalia);
    }
};

using PassoCompletezza = std::function<EsitoPasso()>;

// The steps on the dossier data and the registers, in order: the opening
// notice, the directive table (TipoCreaOperazione, fixed only in the "DEBUG"
// command line), the removal of the final-report check lists of excluded
// activities, the apprenticeship year asked through `finestra` (directive
// 13, management year "2005"), the closing declaration's trainees per
// client company, the front page and sections 2 to 4 (a missing Rendiconti
// or QryOperRend row read as empty), the directive structure (ending the
// program when neither "S" nor "N"), courses without trainees, the three
// warnings on the enrolments (not once the final report is transmitted),
// courses without teachers, the teachers' Null experiences made empty, the
// "#" and line breaks of the teachers' texts and the teaching records. From
// the directive table on the hourglass pointer shows.
std::vector<PassoCompletezza> PassiDatiPraticaERegistri(FinestraServizi& finestra);

// The steps on the auditor phase, the amounts and the quote shares, in
// order, after those above: for a self-certified directive the auditor
// chosen, every activity certified and the release-of-balance report data
// (with the exact "DEBUG" command line only NumVerbale, whose absence may be
// forced with dummy data); the closing declarations; directive 57-2006's
// characteristics; the priorities and deductions; for a dossier managing
// client companies their data, consuntivo (unless printed), amounts,
// minimum co-financing percentages (asked through `finestra`) and trainees;
// the recomputed deductions; the macro-courses (informing only, "DEBUG" run
// mode); the consuntivo and recognised amounts against the quote shares;
// the supporting documents; the reduction of approved parameters; the
// reportable trainees; the check lists; then, on the receipts database
// (g_cnVX7310, closed again however the steps end), the realisation,
// delegation and CIF percentages and the CIF and recognised quote shares.
std::vector<PassoCompletezza> PassiFaseRevisoreEImporti(FinestraCofinanziamento& finestra);

// The completeness checks of the final report: both tables of steps; True
// only when every step passed (VerificaCompletezzaRendiconto).
bool VerificaCompletezzaRendiconto(FinestraCofinanziamento& finestra);

// Runs `passi` in order with the two exits; True when every step passed.
// The default pointer is back at every end, an error's included.
bool EseguiPassiCompletezza(const std::vector<PassoCompletezza>& passi);
