#include "receipts/RiconosciutoChecks.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ActivityKinds.h"
#include "receipts/ControlRule.h"
#include "receipts/QuoteShareExcess.h"
#include "receipts/QuoteShareSums.h"

#include <QList>

namespace riconosciuto_checks {

enum class Messaggio { C, D, E };

double primaSomma(const QString& sql) {
    const auto rs = snapshotLocale(sql);
    const double somma = rs->eof() ? 0 : CampoInNumero(rs->field(0));
    rs->close();
    return somma;
}

double sommaAttivita(const QString& campo, const QString& tabella, qint32 id) {
    return primaSomma(QStringLiteral("SELECT Sum(") + campo + QStringLiteral(") AS Somma FROM ") + tabella +
                      QStringLiteral(" WHERE IdAttivita = ") + QString::number(id));
}

// Both sums in one expression: Null, so 0, when either is Null.
double cofinanziamento(const QString& tabella, const QString& filtro) {
    QString sql = QStringLiteral("SELECT Sum(CofRedditoAllievi) + Sum(AltroCof) AS Cof FROM ") + tabella;
    if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro;
    return primaSomma(sql);
}

QString importo(double valore) { return kl::CStr(kl::Variant(valore)); }

void mostraEccesso(Messaggio messaggio, qint32 id, double r, double q) {
    const QString n = QString::number(id);
    if (messaggio == Messaggio::E) {
        kl::MsgBox(QStringLiteral("Per l'attività: ") + n +
                   QStringLiteral(" il totale riconosciuto delle spese del corso ( Euro ") + importo(r) +
                   QLatin1Char(')') + kACapo +
                   QStringLiteral("eccede il totale riconosciuto delle quote parte ( Euro ") + importo(q) +
                   QLatin1Char(')'));
        return;
    }
    const QString euro = messaggio == Messaggio::C ? QStringLiteral("( Euro  ") : QStringLiteral("( Euro ");
    kl::MsgBox(righeMessaggio(
        {QStringLiteral("Per l'attività ") + n,
         QStringLiteral("Il totale riconosciuto delle spese del corso (") + importo(r) + QLatin1Char(')'),
         QStringLiteral("eccede il totale riconosciuto delle quote parte ") + euro + importo(q) + QLatin1Char(')')}));
}

enum class Quote { Attivita, CorsoPrincipale };

bool verifica(qint32 id, bool saltaCommittenti, bool euroInteri, Quote quote, Messaggio messaggio,
              double (*riconosciuto)(qint32)) {
    const QString controllo = regolaDirettiva(QStringLiteral("TotContrRiconosciuto"));
    if (controllo.isEmpty()) {
        avvisaDirettivaNonAggiornata();
        return false;
    }
    if (controllo == QLatin1String("N")) return true;
    if (saltaCommittenti && AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), id)) return true;
    const double r = riconosciuto(id);
    const double q = quote == Quote::Attivita ? TotaleRiconosciutoQQPP(id) : TotaleRiconosciutoQQPPCorsoPrincipale(id);
    const int decimali = euroInteri ? 0 : 2;
    if (kl::roundHalfEven(r, decimali) <= kl::roundHalfEven(q, decimali)) return true;
    mostraEccesso(messaggio, id, r, q);
    return false;
}

double centesimi(double valore) { return kl::roundHalfEven(valore, 2); }

double riconosciutiProvvi(qint32 id) {
    return centesimi(sommaAttivita(QStringLiteral("Totale_Spesa_Euro"), QStringLiteral("Riconosciuti_Provvi"), id));
}

double riconosciutiDefinitivi(qint32 id) {
    return centesimi(sommaAttivita(QStringLiteral("Totale_Spesa_Euro"), QStringLiteral("Riconosciuti"), id));
}

double committentiProvvi(qint32 id) {
    return centesimi(sommaAttivita(QStringLiteral("TotaleSpesa"), QStringLiteral("RiconosciutiAttivita_Provvi"), id)) +
           centesimi(cofinanziamento(QStringLiteral("AziendeCorsi60_Provvi"), QString()));
}

double committentiDefinitivi(qint32 id) {
    return centesimi(sommaAttivita(QStringLiteral("TotaleSpesa"), QStringLiteral("RiconosciutiAttivita"), id)) +
           centesimi(cofinanziamento(QStringLiteral("AziendeCorsi"), QStringLiteral("IdAttivita = ") +
                                                                         QString::number(id) +
                                                                         QStringLiteral(" AND StatoAvanzamento = 60")));
}

bool ciclo(const QString& filtro, bool (*controllo)(qint32)) {
    QList<qint32> attivita;
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                   sqlTesto(g_NumPratica) + QStringLiteral(" AND Rendicontato = 'S'") + filtro);
    for (; !rs->eof(); rs->moveNext()) attivita << static_cast<qint32>(kl::CLng(rs->field(0)));
    rs->close();
    bool esito = true;
    for (const qint32 id : attivita)
        if (!controllo(id)) esito = false;
    return esito;
}

}  // namespace riconosciuto_checks

namespace rcc = riconosciuto_checks;

bool VerificaQuoteParteRiconCommittenti(qint32 IdAttivita) {
    return rcc::verifica(IdAttivita, false, true, rcc::Quote::Attivita, rcc::Messaggio::C, &rcc::committentiProvvi);
}

bool VerificaQuoteParteRiconAziende(qint32 IdAttivita) {
    return rcc::verifica(IdAttivita, false, true, rcc::Quote::Attivita, rcc::Messaggio::D, &rcc::committentiDefinitivi);
}

bool VerificaQuoteParteRiconProvvi(qint32 IdAttivita) {
    return rcc::verifica(IdAttivita, true, false, rcc::Quote::Attivita, rcc::Messaggio::E, &rcc::riconosciutiProvvi);
}

bool VerificaQuoteParteRicon(qint32 IdAttivita) {
    return rcc::verifica(IdAttivita, true, false, rcc::Quote::Attivita, rcc::Messaggio::E,
                         &rcc::riconosciutiDefinitivi);
}

bool VerificaQuoteParteRiconPiano(qint32 IdAttivita) {
    return rcc::verifica(IdAttivita, true, false, rcc::Quote::CorsoPrincipale, rcc::Messaggio::E,
                         &rcc::riconosciutiDefinitivi);
}

bool VerificaQuoteParteRiconAziendePratica() {
    return rcc::ciclo(QStringLiteral(" AND CodPercorso <> 3"), &VerificaQuoteParteRiconAziende);
}

bool VerificaQuoteParteRiconPratica() { return rcc::ciclo(QString(), &VerificaQuoteParteRicon); }

bool VerificaQuoteParteRiconPiani() {
    return rcc::ciclo(QStringLiteral(" AND TipoAttivita = 'P'"), &VerificaQuoteParteRiconPiano);
}

namespace quote_parte {

EsitoEccedenza esitoRiconosciuti(const QString& NumPratica) {
    return esitoEccedenza(NumPratica,
                          {QStringLiteral("VerificaRiconosciutiQuoteParte"), QStringLiteral("Riconosciuti"),
                           QStringLiteral("Importo60"),
                           [] { return DirettivaL2OperazioniP() ? QStringLiteral("('P')") : g_TipoAttRendiconto; },
                           &SommaRiconosciutoQuoteParteTipologia});
}

}  // namespace quote_parte

bool VerificaRiconosciutiQuoteParte(const QString& NumPratica) {
    return quote_parte::esitoRiconosciuti(NumPratica) == quote_parte::EsitoEccedenza::Nessuna;
}
