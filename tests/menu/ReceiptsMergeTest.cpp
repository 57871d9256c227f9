#include "DossierFixture.h"
#include "core/Globals.h"
#include "menu/ReceiptsMerge.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "support/fixtures/DatabaseListing.h"

#include <QDir>
#include <QFile>

namespace {

// The current receipts database of the fixture, and in BrumaSorgente a
// second installation's: its courses are those of dossier 2010/5 (5001),
// with a partner and one receipt.
class ReceiptsMergeTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        sorgente = g_PathApp + "BrumaSorgente";
        QDir().mkpath(sorgente);
        g_cnVX7310->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, AnnualitaCif, Descrizione) VALUES "
            "('K', 1, '7', '2009', 'corrente K')",
            kl::FailOnError);
        g_cnVX7310->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, AnnualitaCif, Descrizione) VALUES "
            "('A', 417, '2', '2009', 'corrente A')",
            kl::FailOnError);
        g_cnVX7310->close();
        kl::copyDatabase(g_PathMdbVX7310, sorgente + "/TenutaDoc.mdb");
        auto fonte = openReceipts(sorgente + "/TenutaDoc.mdb");
        for (const char* t : {"Corsi", "ElencoGiustif", "CorsiPartner"})
            fonte->execute(QStringLiteral("DELETE * FROM %1").arg(QLatin1String(t)), kl::FailOnError);
        fonte->execute("INSERT INTO Corsi (IdAttivita, GrupOpe, Operatore, NumPratica) VALUES (5001, 'B', 9, '2010/5')",
                       kl::FailOnError);
        fonte->execute("INSERT INTO CorsiPartner (IdAttivita, CodFiscale) VALUES (5001, '01234567890')",
                       kl::FailOnError);
        fonte->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, AnnualitaCif, Descrizione) VALUES "
            "('B', 9, '1', '2009', 'fonte')",
            kl::FailOnError);
        fonte->close();
        QFile principale(sorgente + "/KL5500.mdb");
        ASSERT_TRUE(principale.open(QIODevice::WriteOnly));
    }
    void TearDown() override {
        for (auto* handle : {&g_dbVX7310, &g_dbVX7310Sorgente}) {
            if (*handle && (*handle)->isOpen()) (*handle)->close();
            handle->reset();
        }
    }
    std::shared_ptr<kl::Database> openReceipts(const QString& path) {
        return kl::Database::open(path, kl::OpenOptions::exclusiveWith(program.receiptsPassword()));
    }
    QStringList current(const QString& select) {
        if (g_dbVX7310 && g_dbVX7310->isOpen()) return kl::test::rowLines(*g_dbVX7310, select);
        auto db = openReceipts(g_PathMdbVX7310);
        return kl::test::rowLines(*db, select);
    }

    // The rows a review table of `tabella` receives: the current table's
    // rows of group K and every row of the source's.
    int copieAttese(const char* tabella) {
        const QString t = QLatin1String(tabella);
        auto fonte = openReceipts(sorgente + "/TenutaDoc.mdb");
        const int dallaFonte = kl::test::rowLines(*fonte, "SELECT * FROM " + t).size();
        fonte->close();
        return current("SELECT * FROM " + t + " WHERE GrupOpe = 'K'").size() + dallaFonte;
    }

    QString sorgente;
};

TEST_F(ReceiptsMergeTest, AMissingSourceFileIsToldFirst) {
    QFile::remove(sorgente + "/KL5500.mdb");
    QFile::remove(sorgente + "/TenutaDoc.mdb");
    dialogs.expectMessage("La base dati KL5500 Sorgente non è presente.")
        .withTitle("BrumaSorgente")
        .withIcon(kl::Icon::Information);
    UnificaBasiDatiMorvelli();
    QFile(sorgente + "/KL5500.mdb").open(QIODevice::WriteOnly);
    dialogs.expectMessage("La base dati VX7310 Sorgente non è presente.").withTitle("BrumaSorgente");
    UnificaBasiDatiMorvelli();
}

TEST_F(ReceiptsMergeTest, CopiesTheCoursesAndLeavesTheReceiptsForReview) {
    const QStringList corsiPrima = current("SELECT IdAttivita FROM Corsi ORDER BY IdAttivita");
    const QStringList giustificativi = current("SELECT GrupOpe, Descrizione FROM ElencoGiustif ORDER BY Descrizione");
    const int attesiSede = copieAttese("GiustifSede");
    dialogs.expectMessage("Tabelle Corsi copiate");
    dialogs.expectMessage("da valutare");
    UnificaBasiDatiMorvelli();
    dialogs.verify();

    EXPECT_EQ(current("SELECT IdAttivita, GrupOpe, Operatore, NumPratica FROM Corsi WHERE IdAttivita = 5001"),
              QStringList{"5001\t'B'\t9\t'2010/5'"});
    EXPECT_EQ(current("SELECT Count(*) FROM Corsi"), QStringList{QString::number(corsiPrima.size() + 1)});
    EXPECT_EQ(current("SELECT IdAttivita, CodFiscale FROM CorsiPartner"), QStringList{"5001\t'01234567890'"});
    // The live receipts are untouched; the copy holds group K's and the source's.
    EXPECT_EQ(current("SELECT GrupOpe, Descrizione FROM ElencoGiustif ORDER BY Descrizione"), giustificativi);
    EXPECT_EQ(current("SELECT GrupOpe, Descrizione FROM ElencoGiustif2 ORDER BY Descrizione"),
              QStringList({"'K'\t'corrente K'", "'B'\t'fonte'"}));
    EXPECT_EQ(current("SELECT Count(*) FROM GiustifSede2"), QStringList{QString::number(attesiSede)});

    // Run again, the dossier is in both databases: refused, nothing copied.
    g_dbVX7310->close();
    g_dbVX7310Sorgente->close();
    const QString prima = kl::test::databasePicture(*openReceipts(g_PathMdbVX7310));
    dialogs.expectMessage(
        "Le seguenti pratiche sono presenti in entrambe le basi dati di VX7310:\r\n2010/5\r\nUnione non eseguita.");
    UnificaBasiDatiMorvelli();
    g_dbVX7310->close();
    EXPECT_EQ(kl::test::databasePicture(*openReceipts(g_PathMdbVX7310)), prima);
}

TEST_F(ReceiptsMergeTest, ATableMissingInTheSourceIsReportedAndTheOthersFollow) {
    {
        auto fonte = openReceipts(sorgente + "/TenutaDoc.mdb");
        fonte->execute("DROP TABLE GiustifSede", kl::FailOnError);
    }
    const int attesiCorsi = copieAttese("GiustifCorsi");
    dialogs.expectMessage("Tabelle Corsi copiate");
    dialogs.expectMessage("Impossibile copiare la tabella GiustifSede nella tabella GiustifSede2.")
        .withIcon(kl::Icon::Exclamation);
    dialogs.expectMessage("da valutare");
    UnificaBasiDatiMorvelli();
    dialogs.verify();
    EXPECT_EQ(current("SELECT Count(*) FROM GiustifCorsi2"), QStringList{QString::number(attesiCorsi)});
    EXPECT_EQ(current("SELECT Descrizione FROM ElencoGiustif2 ORDER BY Descrizione"),
              QStringList({"'corrente K'", "'fonte'"}));
}

TEST_F(ReceiptsMergeTest, TheCleanUpAnsweredNoDeletesNothing) {
    const QString prima = kl::test::databasePicture(*g_dbKL5500);
    dialogs.expectMessage("CONFERMA")
        .withTitle("DEBUG-CancellaDatiPraticheMorvelli")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    CancellaDatiPratiche();
    EXPECT_EQ(kl::test::databasePicture(*g_dbKL5500), prima);
}

}  // namespace
