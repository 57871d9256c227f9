#pragma once

// What the files of the client companies' riconosciuto window share: its
// captions, formats and small readings of the work rows.

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "rendiconto/companies/RecognitionCompanyPage.h"

#include <QString>

#include <memory>

namespace sez1_riconosciuto_p_committenti {

inline const QString kInserisci = QStringLiteral("Inserisci");
inline const QString kModifica = QStringLiteral("Modifica");
inline const QString kFormatoEuro = QStringLiteral("###,###,##0.00");
inline const QString kFormatoQuota = QStringLiteral("########0.00");
inline const QString kTitolo = QStringLiteral("Sez. 1 - Dati Riconosciuto Certificato - Gestione Committenti");
inline const QString kNomeFinestra = QStringLiteral("Sez1_Riconosciuto_P_Committenti");

// Lire of a euro amount: a whole number, a half to the even one.
inline double lire(double euro) { return kl::roundHalfEven(euro * kLirePerEuro, 0); }

inline QString testo(const kl::Recordset& rs, const char* campo, const char* tipo = "str") {
    return CampoInStringa(rs.field(QString::fromLatin1(campo)), tipo);
}

inline QString formato(const kl::Variant& valore, const QString& modello) {
    return valore.isNull() ? QString() : kl::Format(valore, modello);
}

inline bool valido(const std::unique_ptr<kl::Recordset>& rs) { return rs && !rs->eof() && !rs->bof(); }

inline QString chiave(const kl::Recordset& rs) {
    return TestoChiaveAzienda(rs.field("AzIpAddress"), rs.field("AzCodice"), rs.field("AzCompSubCodice"));
}

inline QString criterioAzienda() { return CriterioAzienda(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice); }

}  // namespace sez1_riconosciuto_p_committenti
