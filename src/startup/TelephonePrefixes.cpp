#include "startup/TelephonePrefixes.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace {

struct CoppiaTelefono {
    const char* prefisso;
    const char* numero;
};

struct TabellaTelefoni {
    const char* nome;
    QList<CoppiaTelefono> coppie;
};

constexpr int kLunghezzaMassimaNumero = 20;

void unisciCoppia(kl::Recordset& rs, const CoppiaTelefono& coppia) {
    const QString prefisso = CampoInStringa(rs.field(coppia.prefisso), QStringLiteral("str"));
    if (prefisso.isEmpty()) return;
    const QString numero = CampoInStringa(rs.field(coppia.numero), QStringLiteral("str"));
    rs.edit();
    if (!numero.startsWith(prefisso) && prefisso.size() + numero.size() <= kLunghezzaMassimaNumero)
        rs.setField(coppia.numero, kl::Variant(prefisso + numero));
    rs.setField(coppia.prefisso, kl::Variant(QString()));
    rs.update();
}

}  // namespace

void UnisciPrefissiTelefonici() {
    const TabellaTelefoni tabelle[] = {
        {"Operatore", {{"PrefSL", "TelSL"}}},
        {"Rendiconti",
         {{"PrefSedeRend", "TelSedeRend"},
          {"PrefAmmRend", "TelAmmRend"},
          {"PrefFaxSedeRend", "FaxSedeRend"},
          {"PrefFaxAmmRend", "FaxAmmRend"}}},
        {"Spese_Sostenute_SEDEGIUST", {{"PrefSedeGiust", "TelSedeGiust"}}},
        {"DocentiAnagrafica", {{"PrefRes", "TelRes"}}},
    };
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    for (const TabellaTelefoni& tabella : tabelle) {
        const auto rs = db.openRecordset(QString::fromLatin1(tabella.nome), kl::RecordsetType::Dynaset);
        for (; !rs->eof(); rs->moveNext())
            for (const CoppiaTelefono& coppia : tabella.coppie) unisciCoppia(*rs, coppia);
        rs->close();
    }
    transazione.commit();
}
