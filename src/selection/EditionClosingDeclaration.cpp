#include "selection/EditionClosingDeclaration.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <functional>

namespace edition_closing {

// The office where the supporting documents are held: placeholder data.
const QString kComunePlaceholder = QStringLiteral("'000000'");
const QString kCapPlaceholder = QStringLiteral("'00000'");
const QString kIndirizzoPlaceholder = QStringLiteral("'VIA DA DEFINIRE 1'");
const QString kPrefissoPlaceholder = QStringLiteral("'000'");
const QString kTelefonoPlaceholder = QStringLiteral("'000000000'");

// Runs one step; a failure is logged and skipped.
void passo(const char* nome, const std::function<void()>& azione) {
    try {
        azione();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("CompilaDPS99Edizione/CancellaDPS99Edizione: ") + QLatin1String(nome));
    }
}

// A number for SQL; Null stays Null.
QString numero(const kl::Variant& valore) {
    return valore.isNull() ? QStringLiteral("Null") : sqlNumero(kl::CDbl(valore));
}

QString approvate(qint32 IdAttivita, const QString& colonne, const QString& join = QString()) {
    return QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM Corsi_Spese_Approvate") + join +
           QStringLiteral(" WHERE Corsi_Spese_Approvate.IdAttivita = ") + QString::number(IdAttivita);
}

void esegui(const QString& sql) { g_dbKL5500->execute(sql, kl::FailOnError); }

}  // namespace edition_closing

void CompilaDPS99Edizione(qint32 IdAttivita) {
    using namespace edition_closing;
    const QString chiave = QStringLiteral("%1, %2, 99").arg(IdAttivita).arg(kl::CLng(kl::Variant(g_AnnoSolare)));
    qint32 allievi = 0;
    passo("Totale_Allievi", [&] {
        const kl::Variant totale =
            primoValore(approvate(IdAttivita, QStringLiteral("Totale_Allievi")), QStringLiteral("Totale_Allievi"));
        if (!totale.isNull() && !(totale.isString() && totale.stringValue().isEmpty())) allievi = kl::CLng(totale);
    });
    passo("Spese_Sostenute", [&] {
        esegui(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, "
                              "Allievi_Maschi, Allievi_Femmine, Euro, ContribPrivatoEuro) VALUES (") +
               chiave + QStringLiteral(", 0, %1, 0, 0, Null)").arg(allievi));
    });
    passo("Spese_Sostenute_SEDEGIUST", [&] {
        esegui(QStringLiteral("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, "
                              "CodComSedeGiust, CapSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) VALUES (") +
               chiave + QStringLiteral(", ") + kComunePlaceholder + QStringLiteral(", ") + kCapPlaceholder +
               QStringLiteral(", ") + kIndirizzoPlaceholder + QStringLiteral(", ") + kPrefissoPlaceholder +
               QStringLiteral(", ") + kTelefonoPlaceholder + QStringLiteral(")"));
    });
    kl::Variant totEuro = 0;
    passo("Val_Att_e_Ore", [&] {
        const auto rs = snapshotLocale(
            approvate(IdAttivita, QStringLiteral("Cod_Gruppo, Cod_Spesa, Allievi_Valore, Ore_Spesa, TotEuro")));
        const QString valori =
            QStringLiteral(", %1, %2, %3, %4)")
                .arg(numero(rs->field(QStringLiteral("Cod_Gruppo"))), numero(rs->field(QStringLiteral("Cod_Spesa"))),
                     numero(rs->field(QStringLiteral("Allievi_Valore"))),
                     numero(rs->field(QStringLiteral("Ore_Spesa"))));
        totEuro = rs->field(QStringLiteral("TotEuro"));
        rs->close();
        esegui(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                              "Val_Att, Ore) VALUES (") +
               chiave + valori);
    });
    passo("TblMaturati", [&] {
        const auto rs = snapshotLocale(
            approvate(IdAttivita, QStringLiteral("CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M"),
                      QStringLiteral(" INNER JOIN CdC_Ms ON (Corsi_Spese_Approvate.Cod_Gruppo = CdC_Ms.Cod_Gruppo) AND "
                                     "(Corsi_Spese_Approvate.Cod_Spesa = CdC_Ms.Cod_Spesa)")) +
            QStringLiteral(" AND CdC_Ms.CodDiret = %1 AND CdC_Ms.AnnGest = ").arg(g_CodDiret) + sqlTesto(g_AnnGest));
        const QString valori = QStringLiteral("%1, %2, %3, %4)")
                                   .arg(QString::number(IdAttivita), numero(rs->field(QStringLiteral("Cod_Gruppo_M"))),
                                        numero(rs->field(QStringLiteral("Cod_Spesa_M"))), numero(totEuro));
        rs->close();
        esegui(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (") +
               valori);
    });
    passo("TabGrdMaturatoQR", [&] {
        const auto rs = snapshotLocale(
            approvate(IdAttivita,
                      QStringLiteral("Corsi_Spese_Approvate.Cod_Gruppo, Corsi_Spese_Approvate.Cod_Spesa, "
                                     "Centri_di_Costo_Spese.Descr_Breve, Corsi_Spese_Approvate.TotEuro, "
                                     "Corsi_Spese_Approvate.Euro, Corsi_Spese_Approvate.Ore_Spesa, "
                                     "Corsi_Spese_Approvate.Totale_Allievi"),
                      QStringLiteral(" LEFT JOIN Centri_di_Costo_Spese ON (Corsi_Spese_Approvate.Cod_Gruppo = "
                                     "Centri_di_Costo_Spese.Cod_Gruppo) AND (Corsi_Spese_Approvate.Cod_Spesa = "
                                     "Centri_di_Costo_Spese.Cod_Spesa)")));
        const QString valori =
            QStringLiteral("%1, 99, %2, %3, %4, %5, %6, %7, %8, %9, Null)")
                .arg(QString::number(IdAttivita), QString::number(kl::CLng(kl::Variant(g_AnnoSolare))),
                     numero(rs->field(QStringLiteral("Cod_Gruppo"))), numero(rs->field(QStringLiteral("Cod_Spesa"))),
                     sqlTesto(CampoInStringa(rs->field(QStringLiteral("Descr_Breve")), QStringLiteral("str"))),
                     numero(rs->field(QStringLiteral("Euro"))), numero(rs->field(QStringLiteral("Ore_Spesa"))),
                     numero(rs->field(QStringLiteral("Totale_Allievi"))), numero(rs->field(QStringLiteral("TotEuro"))));
        rs->close();
        esegui(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, "
                              "Descr_Breve, parametroEuro, Ore, Val_Att, Tot_Spesa, Tot_SpesaPieno) VALUES (") +
               valori);
    });
}

void CancellaDPS99Edizione(qint32 IdAttivita) {
    for (const char* tabella :
         {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore", "TblMaturati", "TabGrdMaturatoQR"})
        edition_closing::passo(tabella, [&] {
            edition_closing::esegui(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) +
                                    QStringLiteral(" WHERE IdAttivita = ") + QString::number(IdAttivita));
        });
}

QList<qint32> EdizioniPratica() {
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                   sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita = 'C'"));
    QList<qint32> ids;
    for (; !rs->eof(); rs->moveNext()) ids << kl::CLng(rs->field(QStringLiteral("IdAttivita")));
    rs->close();
    return ids;
}
