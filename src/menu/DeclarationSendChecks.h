#pragma once

#include "menu/CommandWindows.h"

#include <QString>

// Checks that the print and the transmission of the working period's
// declaration share, and the move of the closing declaration to the
// central year. Database errors reach the caller.

// The working dossier manages client companies (PraticaGestisceCommittenti).
bool PraticaContestoGestisceCommittenti();

// The working period, calendar year and management year are coherent under
// the directive (PeriodoSuccessivoAmmesso).
bool PeriodoContestoAmmesso();

// In a dossier that manages client companies, their shares of the working
// period must be complete (VerificaMaturatoCompleto, which lists the
// activities that are not). When they are not: with `ricalcolaChiusura`, on
// the closing declaration, the missing shares are recomputed
// (ControllaMaturatoDPS99Pratica); then "Per la pratica ... i dati di
// Contributo Pubblico e privato non sono completi." ... and False.
bool ControllaMaturatoCommittenti(bool ricalcolaChiusura);

// Trasmessi holds, for the working dossier of the operator, directive and
// management year, a period later than the working one (a greater calendar
// year, or the same year and a greater period, compared as text: the
// closing declaration "C" comes after the periods of its year). Always
// False on the closing declaration.
bool EsistePeriodoSuccessivoTrasmessoStampa();

// What a later transmitted period means for the working one.
enum class PeriodiSuccessivi {
    NessunoTrasmesso,  // no later period was transmitted
    PeriodoStampato,   // one was, and the working period was printed before
    NonGestito,        // one was, and the working period has no print date: refused
};

// With a later period transmitted, the working period's print date
// (Stampati, LeggiDataStampa) must be there; without it "Il periodo
// selezionato non è stato gestito con la versione aggiornata
// dell'applicativo." ... (title "Stampa non effettuabile", warning icon).
PeriodiSuccessivi ControllaPeriodiSuccessivi();

// The words of a command around the comparison of the declared amounts with
// the receipts database's quote shares.
struct TestiConfrontoRicevute {
    QString titoloRifiuto;  // receipts mandatory
    QString titoloDomanda;  // receipts not mandatory
    QString domanda;        // the last line of the question
};

// EsitoConfrontoImportiDichiaratiCalcolati, then on disagreement: with
// receipts mandatory (LeggiObbligoGiustificativi) the refusal (warning
// icon), otherwise the question whether to go on (Yes and No). True to go
// on: amounts agreeing, or Yes. A comparison that could not be made (the
// user has been told why) is no agreement: False.
bool ConfrontoRicevuteAccettato(const TestiConfrontoRicevute& testi);

// The checks of the declared amounts, under the wait panel: the panel
// shown ("Controllo Dati in corso...", then "Continua Controllo Dati..."),
// the anomaly list when some activity declared above its maturato
// (EsisteDichiaratoSuperioreMaturato; its No ends at once), the later
// periods (ControllaPeriodiSuccessivi) and, unless the working period was
// printed before a later one went out, the receipts comparison
// (ConfrontoRicevuteAccettato). True to go on, the panel still shown; a
// refusal hides it first.
bool ControlliImportiDichiarati(const FinestreComando& finestre, const TestiConfrontoRicevute& testi);

// AziendeCorsiDichiarazioni holds rows of the working dossier's activities
// for g_AnnoSolare and g_QuadrimestreNum.
bool EsistonoCommittentiPeriodo();

// Moves the closing declaration of the working dossier from g_AnnoSolare to
// `annoCentrale` (SpostaAnnoSolareDPS99, period 99, which copies the
// database first and puts it back on a failure, with its own messages).
// Once moved, the working context follows: g_AnnoSolare and AnnoSolare of
// the Impostazioni row (failing on error) take the new year, and the
// result is True. A failed move leaves the working context on the year the
// declaration is still on, and the result is False.
bool CorreggiAnnoSolareChiusura(const QString& annoCentrale);
