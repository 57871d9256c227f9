#include "checklists/CheckListCall.h"

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/db/DbErrors.h"

#include <cmath>
#include <limits>

bool ChiamaServizioCheckList(FinestraCheckList& finestra, const ChiamataCheckList& chiamata,
                             const QList<CampoQuery>& query) {
    if (chiamata.attesaMostrata) {
        PuntatoreAttesa();
        finestra.abilitaComandi(false);
        finestra.didascaliaAttesa(kRichiestaInoltrata);
        finestra.mostraAttesa(true);
        kl::DoEvents();
    }
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    bool inviata = false;
    try {
        const Destinazione destinazione = RisolviDestinazione(chiamata.servizio, finestra);
        inviata = destinazione.pronta && InviaRichiesta(finestra, destinazione, query);
    } catch (...) {
        finestra.abilitaComandi(true);
        throw;
    }
    finestra.abilitaComandi(true);
    if (!inviata) {
        PuntatoreNormale();
        return false;
    }
    if (chiamata.erroreInOgniForma && !PaginaHtml(stato.risposta) &&
        stato.risposta.contains(QLatin1String("ERRORE"), Qt::CaseInsensitive)) {
        // Refused like a reply of a failed transfer: the protocol's report
        // then quotes it.
        stato.esito = false;
    }
    return RispostaScaricoAccettata(stato, /*erroreCollegamento=*/false);
}

QList<CampoQuery> QueryOperatore() {
    return {{QStringLiteral("gruppo"), g_GrupOpe},
            {QStringLiteral("codice"), QString::number(g_Operatore)},
            {QStringLiteral("anno"), g_AnnGest}};
}

CampiRiga CampiDellaRiga(const QString& riga) {
    CampiRiga campi;
    ScomponiRecordIn(campi, riga, {}, QStringLiteral("ScomponiRecord"));
    return campi;
}

namespace {

[[noreturn]] void campoErrato(int numero, const QString& campo) { kl::raiseError(numero, campo); }

}  // namespace

qint32 InteroDelCampo(const QString& testo, const QString& campo) {
    return InteroDelCampo(testo, campo, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

qint32 InteroDelCampo(const QString& testo, const QString& campo, qint32 minimo, qint32 massimo) {
    const qsizetype inizio = testo.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (testo.size() == inizio) campoErrato(kl::err::TypeMismatch, campo);
    for (qsizetype i = inizio; i < testo.size(); ++i) {
        if (testo[i] < QLatin1Char('0') || testo[i] > QLatin1Char('9')) campoErrato(kl::err::TypeMismatch, campo);
    }
    bool ok = false;
    const qint64 valore = testo.toLongLong(&ok);
    if (!ok || valore < minimo || valore > massimo) campoErrato(kl::err::Overflow, campo);
    return static_cast<qint32>(valore);
}

double ImportoDelCampo(const QString& testo, const QString& campo) {
    for (const QChar c : testo) {
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            campoErrato(kl::err::TypeMismatch, campo);
    }
    bool ok = false;
    const double valore = testo.toDouble(&ok);
    if (!ok || !std::isfinite(valore)) campoErrato(kl::err::TypeMismatch, campo);
    return valore;
}

// serves: ConvertiDataFormatoSistema
QDate DataDelCampo(const QString& testo, const QString& campo) {
    const QDate data = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) campoErrato(kl::err::TypeMismatch, campo);
    return data;
}

QString TestoRichiesto(const QString& testo, const QString& campo) {
    if (testo.isEmpty()) kl::raiseDbError(kl::dberr::ZeroLengthField, campo);
    return testo;
}
