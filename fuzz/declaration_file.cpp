// The external declaration file on the sample dossier's databases: the
// whole-file checks, then the staging of its lines. The first byte chooses
// how the rest is read: 0 the whole file as given; 1 its lines between a
// valid head (the Z line and the operator's A line in euro) and the closing
// Z line; 2 the same in lire; 3 the file as given staged without the
// whole-file checks. No input may crash the reader, change anything but the
// two staging tables, or stage a row without all the columns of its line.

#include "FuzzDossier.h"
#include "FuzzSupport.h"

#include "core/Globals.h"
#include "import/DeclarationFile.h"
#include "import/ImportLog.h"
#include "import/Staging.h"
#include "platform/db/Database.h"
#include "services/LoaderWindow.h"
#include "support/fixtures/DatabaseListing.h"

#include <QCryptographicHash>

namespace {

// The structure and the rows of every table but the staging tables.
QByteArray improntaFuoriAppoggio() {
    kl::Database& db = *g_dbKL5500;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(kl::test::catalogueListing(db).toUtf8());
    for (const auto& t : db.tableDefs()) {
        if (t->name().endsWith(QLatin1String("_CARICAEST"), Qt::CaseInsensitive)) continue;
        hash.addData(t->name().toUtf8());
        hash.addData(kl::test::rowLines(db, QStringLiteral("SELECT * FROM [") + t->name() + u']').join(u'\n').toUtf8());
    }
    return hash.result();
}

// Every staged row holds every column its line writes, and the checks'
// columns are still Null.
void verificaRigheInAppoggio(qint64 righeFile) {
    kl::Database& db = *g_dbKL5500;
    const auto contaB = db.openRecordset(
        QStringLiteral("SELECT Count(*) FROM Spese_Sostenute_CARICAEST WHERE ProgrAttivita IS NULL OR AnnoInizio IS "
                       "NULL OR ProgrAccorp IS NULL OR AnnGest IS NULL OR AnnoSolare IS NULL OR Quadrimestre IS NULL "
                       "OR Allievi_Maschi IS NULL OR Allievi_Femmine <> 0 OR Allievi_Femmine IS NULL OR Importo IS "
                       "NULL OR Euro IS NULL OR Importo < 0 OR Euro < 0 OR CodComSedeGiust IS NULL OR CAPSedeGiust "
                       "IS NULL OR IndirSedeGiust IS NULL OR PrefSedeGiust IS NULL OR TelSedeGiust IS NULL OR "
                       "CodiceErrore IS NOT NULL"),
        kl::RecordsetType::Snapshot);
    if (contaB->field(0).numberValue() != 0) fuzz::invariantBroken("a half-staged expense row");
    const auto contaC = db.openRecordset(
        QStringLiteral("SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST WHERE ProgrAttivita IS NULL OR AnnoInizio IS "
                       "NULL OR ProgrAccorp IS NULL OR AnnGest IS NULL OR AnnoSolare IS NULL OR Quadrimestre IS NULL "
                       "OR Cod_Gruppo IS NULL OR Cod_Spesa IS NULL OR Val_Att IS NULL OR Ore IS NULL OR Val_Att < 0 "
                       "OR Ore < 0 OR CodiceErrore IS NOT NULL OR Controllato IS NOT NULL"),
        kl::RecordsetType::Snapshot);
    if (contaC->field(0).numberValue() != 0) fuzz::invariantBroken("a half-staged activity value");
    const auto totale = db.openRecordset(QStringLiteral("SELECT (SELECT Count(*) FROM Spese_Sostenute_CARICAEST) + "
                                                        "(SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST)"),
                                         kl::RecordsetType::Snapshot);
    if (totale->field(0).numberValue() > double(righeFile)) fuzz::invariantBroken("more rows than lines");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int modo = data[0] % 4;
    QByteArray contenuto = fuzz::bytesOf(data + 1, size - 1);
    if (modo == 1 || modo == 2) {
        const QByteArray a = "#A#,#" + g_GrupOpe.toLatin1() + "#,#" + QByteArray::number(g_Operatore) + "#,##,#" +
                             (modo == 1 ? "*E" : "*L") + "#";
        contenuto = kPrimaRigaImporta.toLatin1() + "\r\n" + a + "\r\n" + contenuto + "\r\n" +
                    kUltimaRigaImporta.toLatin1() + "\r\n";
    }
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    const QString file = fuzz::scriviInCartella(QStringLiteral("dati.ds"), contenuto);
    fuzz::verificaCaricamento([&] {
        Importazione imp;
        if (modo == 3) {
            imp.NumeroRigheFile = ContaRigheFile(file);
            imp.ValutaImport = size % 2 ? QStringLiteral("LIRE") : QStringLiteral("EURO");
        } else if (!MotivoRifiutoFile(imp, file, g_GrupOpe, g_Operatore).isEmpty()) {
            return true;
        }
        const QByteArray prima = improntaFuoriAppoggio();
        Carica_Dati_In_Appoggio(imp, file, FileLogImportazione(file));
        if (improntaFuoriAppoggio() != prima) fuzz::invariantBroken("the staging changed another table");
        verificaRigheInAppoggio(imp.NumeroRigheFile);
        return true;
    });
    return 0;
}
