#include "import/ReceiptsAmount.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "import/CheckLookups.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Transaction.h"
#include "receipts/QuoteShareSums.h"

#include <cmath>

namespace {

// The first row of a local query, its values bound; 3021 when there is none.
std::unique_ptr<kl::Recordset> primaRiga(const QString& sql, const kl::Parameters& valori, const QString& origine) {
    auto rs = databaseAperto(g_dbKL5500).openRecordset(sql, kl::RecordsetType::Snapshot, 0, valori);
    if (rs->eof()) kl::raiseError(kl::dberr::NoCurrentRecord, origine);
    return rs;
}

AttivitaDelleRicevute leggiAttivita(qint32 IdAttivita) {
    const auto corso = primaRiga(QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT TipoAttivita, ProgrAccorp, "
                                                "CodDiret, AnnGest FROM Corsi WHERE IdAttivita = [pIdAttivita]"),
                                 {{QStringLiteral("pIdAttivita"), kl::Variant(double(IdAttivita))}},
                                 QStringLiteral("CalcolaImportoVX7310ADO"));
    return {kl::CStr(kl::Nz(corso->field(u"TipoAttivita"))), corso->field(u"ProgrAccorp"), corso->field(u"CodDiret"),
            corso->field(u"AnnGest")};
}

// The structure of the activity's directive. While the checks' kept reads
// live, a structure they found for the same directive is the answer (the
// checks write no directive); a directive that is missing raises 3021.
QString strutturaDirettiva(const AttivitaDelleRicevute& attivita) {
    const double codDiret = kl::CDbl(attivita.codDiret);
    const QString annGest = kl::CStr(attivita.annGest);
    LettureRicordate* letture = LettureRicordate::attive();
    const bool codice = codDiret >= 0 && codDiret <= 255 && codDiret == std::floor(codDiret);
    if (letture && codice) {
        const auto letta = letture->struttureDirettive.constFind({int(codDiret), annGest});
        if (letta != letture->struttureDirettive.cend()) return *letta;
    }
    const auto direttiva = primaRiga(QStringLiteral("PARAMETERS [pCodDiret] Double, [pAnnGest] Text(255); SELECT "
                                                    "StrutturaProgetto FROM Direttiva WHERE CodDiret = [pCodDiret] AND "
                                                    "AnnGest = [pAnnGest]"),
                                     {{QStringLiteral("pCodDiret"), kl::Variant(codDiret)},
                                      {QStringLiteral("pAnnGest"), kl::Variant(annGest)}},
                                     QStringLiteral("CalcolaImportoVX7310ADO"));
    const QString struttura = kl::CStr(direttiva->field(u"StrutturaProgetto"));
    if (letture && codice) letture->struttureDirettive.insert({int(codDiret), annGest}, struttura);
    return struttura;
}

}  // namespace

void RicevuteAperte::apri() {
    // A connection closed meanwhile by someone else is opened again.
    if (connessione_ && g_cnVX7310) return;
    connessione_.reset();
    connessione_.emplace(QStringLiteral("MULTIUTENZA"));
}

double RicevuteAperte::quotePagateNette(qint32 IdAttivita, AmbitoQuotePagate ambito) {
    apri();
    const std::pair<qint32, int> chiave{IdAttivita, int(ambito)};
    if (const auto letta = lette_.constFind(chiave); letta != lette_.cend()) return *letta;
    // The activity's sums in one read transaction of the receipts file: one
    // shared lock for their statements and the data versions they ask,
    // instead of a lock (and the journal's check) for each of them. They
    // read what they would read one by one with nobody writing meanwhile.
    kl::Transaction lettura(databaseAperto(g_cnVX7310));
    const double netto = QuotePagateNette(IdAttivita, ambito);
    lettura.commit();
    lette_.insert(chiave, netto);
    return netto;
}

const AttivitaDelleRicevute& RicevuteAperte::attivita(qint32 IdAttivita) {
    if (const auto letta = attivita_.constFind(IdAttivita); letta != attivita_.cend()) return *letta;
    return *attivita_.insert(IdAttivita, leggiAttivita(IdAttivita));
}

double CalcolaImportoVX7310ADO(qint32 IdAttivita, RicevuteAperte* ricevute) {
    const QString origine = QStringLiteral("CalcolaImportoVX7310ADO");
    const AttivitaDelleRicevute letta = ricevute ? ricevute->attivita(IdAttivita) : leggiAttivita(IdAttivita);
    const QString& tipo = letta.tipo;
    const kl::Variant& progrAccorp = letta.progrAccorp;
    const QString struttura = strutturaDirettiva(letta);

    AmbitoQuotePagate ambito = AmbitoQuotePagate::Attivita;
    if (tipo == u"C") {
        const bool principale = !progrAccorp.isNull() && kl::CDbl(progrAccorp) == 0;
        if (principale) {
            if (struttura != u"S") ambito = AmbitoQuotePagate::PrincipaleConAccorpati;
        } else if (struttura == u"N") {
            return 0;
        } else if (struttura != u"S") {
            AvvisoStrutturaDirettivaNonGestita();
            throw kl::AppError(kl::err::InvalidProcedureCall,
                               QStringLiteral("Tipo di struttura della direttiva non gestito. Contattare il V.M.T. "
                                              "riportando questo messaggio."),
                               origine);
        }
    }
    if (ricevute) return ricevute->quotePagateNette(IdAttivita, ambito);
    const ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
    return QuotePagateNette(IdAttivita, ambito);
}
