// The reloads of the downloaded partners and delegable items into the
// receipts database's work tables, and their comparison with the lists the
// receipts database holds for the dossier.

#include "../startup/StartupFixture.h"
#include "DownloadedLine.h"
#include "core/Globals.h"
#include "maintenance/PartnerDelegationReload.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "support/fixtures/DatabaseListing.h"

#include <functional>

namespace {

using namespace kl::test;

// One chain as the tests drive it.
struct CatenaProva {
    const char* nome;
    const char* file;
    const char* tabella;  // the receipts database's list
    const char* lavoro;   // its work table
    const char* variazioni;
    const char* copia;
    const char* titoloCarico;
    QStringList correnti;          // the list's rows for the dossier, as VALUES
    QList<QStringList> scaricati;  // the downloaded lines
    QString elenco;                // the comparison's text
    std::function<bool()> aggiorna;
    std::function<QString(const QString&)> confronta;
};

class PartnerDelegationReloadTest : public StartupFixture {
protected:
    PartnerDelegationReloadTest() : clock(QDateTime(QDate(2026, 12, 17), QTime(9, 0))), scoped(clock) {}
    void SetUp() override {
        build();
        g_dbVX7310 = g_cnVX7310;
    }

    void scrivi(const char* file, const QList<QStringList>& righe) {
        QStringList linee;
        for (const QStringList& r : righe) linee << rigaScaricata(r);
        folder.writeText(file, linee.isEmpty() ? QString() : linee.join("\r\n") + "\r\n");
    }
    QStringList righeDi(const QString& tabella) {
        return rowsOf(*g_dbVX7310, "SELECT * FROM " + tabella + " ORDER BY 1, 2, 3");
    }

    // A partner whose tax code changed is listed with its old code and name;
    // one added by the download is not; the tax code is matched without
    // regard to letter case.
    static QList<CatenaProva> catene() {
        return {
            {"partners",
             "CorsiPartner.txt",
             "CorsiPartner",
             "TempPartnerNew",
             "VariazioniPartner.txt",
             "car/CorsiPartner.car",
             "Caricamento Partner su tabella temporanea",
             {"1001, 'RSSMRA85A01L219X', 'Rossi Mario'", "1001, 'BNCLGU90B02A479Y', 'Bianchi Luigi'",
              "1002, 'VRDNNA88C43A479W', 'Verde Anna'"},
             {{"1001", "rssmra85a01l219x", "Rossi Mario srl"},
              {"1001", "BNCLGU90B02A479Z", "Bianchi Luigi"},
              {"1002", "VRDNNA88C43A479W", "Verde Anna"},
              {"1003", "NUOVOPARTNER0001", "Nuovo"}},
             "IdCorso - Codice Fiscale - Denominazione\r\n1001 - BNCLGU90B02A479Y - Bianchi Luigi\r\n",
             AggiornaPartnerDaScarico,
             EsistePartnerNonPiuPrevisto},
            {"delegable items",
             "CorsiVociDelega.txt",
             "CorsiVociDelega",
             "TempDelegaNew",
             "VariazioniDelega.txt",
             "car/CorsiDelega.car",
             "Caricamento Voci Spesa Delegabili su tabella temporanea",
             {"1001, 'B', 2", "1001, 'B', 3", "1002, 'C', 1"},
             {{"1001", "b", "2"}, {"1002", "C", "1"}, {"1003", "D", "4"}},
             "IdCorso - Voce Spesa - SottoVoce Spesa\r\n1001 - B - 3\r\n",
             AggiornaDelegaDaScarico,
             EsisteDelegaNonPiuPrevista},
        };
    }
    void listaCorrente(const CatenaProva& c) {
        for (const QString& valori : c.correnti)
            sqlReceipts(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(QLatin1String(c.tabella), valori));
    }

    kl::ManualClock clock;
    kl::ScopedClock scoped;
};

TEST_F(PartnerDelegationReloadTest, EachChainListsOnlyTheItemsNoLongerForeseen) {
    for (const CatenaProva& c : catene()) {
        SCOPED_TRACE(c.nome);
        listaCorrente(c);
        const QStringList lista = righeDi(c.tabella);
        scrivi(c.file, c.scaricati);
        const QString scaricato = programFile(c.file);
        EXPECT_FALSE(c.aggiorna());
        dialogs.verify();
        EXPECT_EQ(programFile(c.variazioni), "17/12/2026\r\n\r\n" + c.elenco + "\r\n");
        EXPECT_EQ(programFile(c.copia), scaricato);
        EXPECT_FALSE(programFileExists(c.file)) << "deleted after the comparison";
        EXPECT_EQ(rowsOf(*g_dbVX7310, QStringLiteral("SELECT count(*) FROM %1").arg(c.lavoro)),
                  QStringList{QString::number(c.scaricati.size())});
        EXPECT_EQ(righeDi(c.tabella), lista) << "the receipts database's list never changes";
        EXPECT_EQ(c.confronta(fixture::kNumPratica), c.elenco);

        // Every item foreseen: true, and the earlier list file stays.
        QList<QStringList> tutti = c.scaricati;
        for (const QString& valori : c.correnti) {
            QStringList campi = valori.split(", ");
            for (QString& campo : campi) campo.remove('\'');
            tutti << campi;
        }
        scrivi(c.file, tutti);
        EXPECT_TRUE(c.aggiorna());
        EXPECT_EQ(programFile(c.variazioni), "17/12/2026\r\n\r\n" + c.elenco + "\r\n");
    }
}

// A load that fails ends the chain with its message: no comparison (the
// empty work table would list every item), no list file, and the work table
// as the last good load left it.
TEST_F(PartnerDelegationReloadTest, AFailedLoadMakesNoComparison) {
    for (const CatenaProva& c : catene()) {
        SCOPED_TRACE(c.nome);
        listaCorrente(c);
        scrivi(c.file, c.scaricati.mid(0, 1));
        ASSERT_FALSE(c.aggiorna());
        const QStringList lavoro = righeDi(c.lavoro);
        // A comparison on the work table left by that load would list the
        // items again.
        ASSERT_TRUE(QFile::remove(folder.filePath(c.variazioni)));
        for (const QList<QStringList>& malformato :
             {QList<QStringList>{c.scaricati[0], {"x", "y", "z"}}, QList<QStringList>{{"", "A", "1"}}}) {
            scrivi(c.file, malformato);
            dialogs.expectMessageContaining("").withTitle(c.titoloCarico).withIcon(kl::Icon::Information);
            EXPECT_FALSE(c.aggiorna());
            dialogs.verify();
            EXPECT_FALSE(programFileExists(c.variazioni));
            EXPECT_EQ(righeDi(c.lavoro), lavoro);
            EXPECT_FALSE(programFileExists(c.file));
        }
        // No file at all.
        dialogs.expectMessageContaining("53").withTitle(c.titoloCarico);
        EXPECT_FALSE(c.aggiorna());
        dialogs.verify();
        EXPECT_FALSE(programFileExists(c.variazioni));
    }
}

// A vanished partner without a name is listed with an empty name, as the
// list line joins the values it has.
TEST_F(PartnerDelegationReloadTest, AVanishedPartnerWithoutNameIsListed) {
    sqlReceipts("INSERT INTO CorsiPartner VALUES (1001, 'SENZANOME0000001', Null)");
    sqlReceipts("INSERT INTO CorsiPartner VALUES (1001, 'RSSMRA85A01L219X', 'Rossi Mario')");
    scrivi("CorsiPartner.txt", {{"1001", "RSSMRA85A01L219X", "Rossi Mario"}});
    EXPECT_FALSE(AggiornaPartnerDaScarico());
    const QString elenco = "IdCorso - Codice Fiscale - Denominazione\r\n1001 - SENZANOME0000001 - \r\n";
    EXPECT_EQ(programFile("VariazioniPartner.txt"), "17/12/2026\r\n\r\n" + elenco + "\r\n");
    EXPECT_EQ(EsistePartnerNonPiuPrevisto(fixture::kNumPratica), elenco);
}

// A tax code is matched as the database compares texts, not by capital
// letters: "ß" is not "SS", while the Kelvin sign is a "k".
TEST_F(PartnerDelegationReloadTest, TextsMatchAsTheDatabaseComparesThem) {
    sqlReceipts(QStringLiteral("INSERT INTO CorsiPartner VALUES (1001, 'STRAßE000000001', 'Strasse')"));
    sqlReceipts(QStringLiteral("INSERT INTO CorsiPartner VALUES (1001, '\u212AELVIN000000001', 'Kelvin')"));
    // The database's own answers, which the comparison must follow.
    EXPECT_EQ(rowsOf(*g_dbVX7310,
                     "SELECT Denominazione FROM CorsiPartner WHERE CodFiscale = 'STRASSE000000001' "
                     "OR CodFiscale = 'kelvin000000001'"),
              QStringList{"Kelvin"});
    scrivi("CorsiPartner.txt", {{"1001", "STRASSE000000001", "Strasse"}, {"1001", "kelvin000000001", "Kelvin"}});
    EXPECT_FALSE(AggiornaPartnerDaScarico());
    const QString elenco =
        QStringLiteral("IdCorso - Codice Fiscale - Denominazione\r\n1001 - STRAßE000000001 - Strasse\r\n");
    EXPECT_EQ(programFile("VariazioniPartner.txt"), "17/12/2026\r\n\r\n" + elenco + "\r\n");
    EXPECT_EQ(EsistePartnerNonPiuPrevisto(fixture::kNumPratica), elenco);
}

}  // namespace
