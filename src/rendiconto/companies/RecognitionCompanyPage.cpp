#include "rendiconto/companies/RecognitionCompanyPage.h"

#include "core/CentsTolerance.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace recognition_company_page {

std::unique_ptr<kl::Recordset> leggiPagina(const QString& select) {
    return g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot);
}

std::optional<double> valorePagina(const kl::Recordset& rs, int colonna) {
    if (rs.eof() || rs.field(colonna).isNull()) return std::nullopt;
    return CampoInNumero(rs.field(colonna));
}

// Five cents either way.
bool entro(double a, double b) { return entroCentesimi(a, b, 5); }

}  // namespace recognition_company_page

using namespace recognition_company_page;

ContributiApprovati LeggiContributiApprovati(qint32 IdAttivita, const QString& AzIpAddress, qint32 AzCodice,
                                             qint16 AzCompSubCodice) {
    const auto rs =
        leggiPagina(QStringLiteral("SELECT ContribPubblico, ContribPrivato FROM AziendeCorsi WHERE IdAttivita = "
                                   "%1 AND StatoAvanzamento = 18 AND ")
                        .arg(IdAttivita) +
                    CriterioAzienda(AzIpAddress, AzCodice, AzCompSubCodice));
    return {valorePagina(*rs, 0), valorePagina(*rs, 1)};
}

bool AttivitaSenzaVociAziende(qint32 IdAttivita) {
    const auto rs =
        leggiPagina(QStringLiteral("SELECT Count(*) FROM (Corsi_Spese_Approvate AS A INNER JOIN Corsi AS C ON "
                                   "A.IdAttivita = C.IdAttivita) INNER JOIN Cdc_Ms_Azienda AS M ON "
                                   "(A.Cod_Gruppo = M.Cod_Gruppo) AND (A.Cod_Spesa = M.Cod_Spesa) AND "
                                   "(C.CodDiret = M.CodDiret) AND (C.AnnGest = M.AnnGest) WHERE A.IdAttivita = "
                                   "%1")
                        .arg(IdAttivita));
    return CampoInNumero(rs->field(0)) == 0;
}

QuoteRideterminate QuoteRideterminateForfait(QuoteRideterminate quote, const ContributiApprovati& approvati) {
    quote.pubblica = kl::roundHalfEven(quote.pubblica * 1.2, 2);
    quote.privata = kl::roundHalfEven(quote.privata * 1.2, 2);
    if (approvati.pubblico && entro(*approvati.pubblico, quote.pubblica)) quote.pubblica = *approvati.pubblico;
    if (approvati.privato && entro(*approvati.privato, quote.privata)) quote.privata = *approvati.privato;
    return quote;
}
