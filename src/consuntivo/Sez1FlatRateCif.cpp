#include "consuntivo/Sez1FlatRateCif.h"

#include "core/CentsTolerance.h"
#include "consuntivo/ApprovedLookups.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "receipts/ConnectionScope.h"
#include "receipts/FlatRateCifCreation.h"

#include <algorithm>
#include <cmath>

namespace {

void scriviQuotaForfait(qint32 IdAttivita, const QString* cif) {
    const QString id = QString::number(IdAttivita);
    ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
    kl::Database& vx = databaseAperto(g_cnVX7310);
    kl::Transaction transazione(vx);
    if (cif) {
        CreaQuotaParteForfaitCIF(IdAttivita, *cif);
    } else {
        vx.execute(QStringLiteral("DELETE FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF = "
                                  "'0000' AND IdAttivita = ") +
                       id,
                   kl::FailOnError);
    }
    vx.execute(QStringLiteral("UPDATE Corsi SET Certificato633 = '%1' WHERE IdAttivita = ")
                       .arg(cif ? QStringLiteral("S") : QStringLiteral("N")) +
                   id,
               kl::FailOnError);
    transazione.commit();
}

void rialzaRighe(qint32 IdAttivita) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const auto righe =
        db.openRecordset(QStringLiteral("SELECT * FROM Riconosciuti_Provvi WHERE IdAttivita = ") +
                             QString::number(IdAttivita) + QStringLiteral(" AND Cod_Gruppo_M IN (11, 16, 17)"),
                         kl::RecordsetType::Dynaset);
    for (; !righe->eof(); righe->moveNext()) {
        const kl::Variant euro = righe->field(u"Totale_Spesa_Euro");
        const double rialzato =
            ImportoRialzatoCIF(kl::CDbl(euro),
                               SommaApprovatoMacrovoce(kl::CByte(righe->field(u"Cod_Gruppo_M")), IdAttivita));
        righe->edit();
        righe->setField(u"Totale_Spesa_EuroOriginale", euro);
        righe->setField(u"Totale_Spesa_Euro", rialzato);
        righe->setField(u"Totale_Spesa", kl::roundHalfEven(rialzato * kLirePerEuro));
        righe->update();
    }
    righe->close();
    transazione.commit();
}

}  // namespace

QString ImportoCIFForfait(double totaleRiconosciuto) {
    return VirgolaInPunto(kl::CStr(kl::Variant(kl::roundHalfEven(totaleRiconosciuto * 0.2, 2))));
}

double ImportoRialzatoCIF(double euro, double approvatoMacrovoce) {
    const double rialzato = kl::roundHalfEven(euro * 1.2, 2);
    return entroCentesimi(rialzato, approvatoMacrovoce, 5) ? approvatoMacrovoce : rialzato;
}

double MassimoRiconoscibile(double quoteRiconosciute, double rideterminatoPubblico, double rideterminatoPrivato) {
    return std::min(quoteRiconosciute, rideterminatoPubblico + rideterminatoPrivato);
}

bool RiconosciutoEntroMassimo(double riconosciuto, double massimo) {
    return kl::roundHalfEven(riconosciuto, 2) <= kl::roundHalfEven(massimo, 2);
}

QString RicalcolaCIFForfait(qint32 IdAttivita, double totaleRiconosciuto) {
    const QString cif = ImportoCIFForfait(totaleRiconosciuto);
    scriviQuotaForfait(IdAttivita, &cif);
    try {
        rialzaRighe(IdAttivita);
    } catch (const kl::AppError& e) {
        try {
            scriviQuotaForfait(IdAttivita, nullptr);
        } catch (const kl::AppError&) {
            throw kl::AppError(e.number(),
                               e.description() +
                                   QStringLiteral("\r\nIl ricalcolo non è stato completato e non è stato possibile "
                                                  "annullarlo: nella base dati di VX7310 restano la quota parte CIF a "
                                                  "forfait dell'attività ") +
                                   QString::number(IdAttivita) + QStringLiteral(" e il suo Certificato633 'S'."),
                               e.source());
        }
        throw;
    }
    return cif;
}

void RimuoviQuotaForfaitCIF(qint32 IdAttivita) { scriviQuotaForfait(IdAttivita, nullptr); }

void AnnullaRicalcoloCIFForfait(qint32 IdAttivita) {
    RimuoviQuotaForfaitCIF(IdAttivita);
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Totale_Spesa_EuroOriginale, "
                                "Totale_Spesa = Totale_Spesa_EuroOriginale * 1936.27 WHERE "
                                "Totale_Spesa_EuroOriginale IS NOT NULL AND IdAttivita = ") +
                     QString::number(IdAttivita),
                 kl::FailOnError);
}
