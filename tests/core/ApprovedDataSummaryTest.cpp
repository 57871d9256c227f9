#include "core/ApprovedDataSummary.h"

#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/TextFile.h"

namespace {

class ApprovedDataSummaryTest : public DossierFixture {
protected:
    ApprovedDataSummaryTest() {
        dossier.addLocal("Caratteristiche")
            .set("CodArgomento", 1)
            .set("CodCaratteristica", 1)
            .set("CodDiret", 60)
            .set("NumPratica", "2009/1234")
            .set("AnnGest", "2009")
            .set("Descrizione", "Laboratorio attrezzato")  // 22 characters
            .set("IdAttivita", 1001)
            .set("RispostaValidata", "S");
        dossier.addLocal("Caratteristiche")
            .set("CodArgomento", 1)
            .set("CodCaratteristica", 2)
            .set("CodDiret", 60)
            .set("NumPratica", "2009/1234")
            .set("AnnGest", "2009")
            .set("Descrizione", "Stage in azienda")
            .set("IdAttivita", 1001)
            .set("RispostaValidata", "N");
    }

    void addCompany(const QString& name, double publicShare, double privateShare, int percMin, int stage = 18) {
        dossier.addLocal("AziendeCorsi")
            .set("IdAttivita", 1001)
            .set("NumPratica", "2009/1234")
            .set("AnnGest", "2009")
            .set("AzIpAddress", "10.0.0.1")
            .set("AzCodice", 55 + stage)
            .set("AzGruppoOperatore", "Z")
            .set("AzCodOperatore", 901)
            .set("AzCompSubCodice", 2)
            .set("AzCompDenominazione", name)
            .set("Dimensioni", "PMI")
            .set("NumAllievi", 4)
            .set("ContribPubblico", publicShare)
            .set("ContribPrivato", privateShare)
            .set("PercMinPrivato", percMin)
            .set("StatoAvanzamento", stage);
    }

    QStringList summary(int idAttivita) {
        const QString path = folder.filePath("DebugSTdettaglioAtt18.txt");
        kl::TextFileWriter file(path);
        ScriviDatiApprovati(idAttivita, file);
        file.close();
        return kl::textfile::readLines(path);
    }
};

TEST_F(ApprovedDataSummaryTest, WithoutClientCompanies) {
    build();
    g_Versione = "Ver. 6.4.9";
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 6000.5 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND Cod_Spesa = "
        "2");
    sql("UPDATE Corsi_Spese_Approvate SET Euro = NULL WHERE IdAttivita = 1001 AND Cod_Gruppo = 5");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Euro, "
        "Allievi_Valore, TotEuro) VALUES (1001, 9, 9, 18, 1, 0, 10)");
    const QStringList expected{
        "DATI APPROVATI IN ISTRUTTORIA: ",
        "anno gestione: 2009",
        "Operatore: A - 417 - Ente di Formazione Professionale San Giorgio",
        "Determina n.: 1234/2009 del: 15/01/2009 Num.Pratica2009/1234",
        "Corso:     A - 417 - 1 - 2009 - 0 - Operatore della ristorazione",
        "Spese :",
        "Docenti parametro 60 v.a. 0 Tot:(Euro) 24000",
        "Tutor parametro 30 v.a. 0 Tot:(Euro) 6000,5",
        "Ind. allievi parametro 1,5 v.a. 15 Tot:(Euro) 13500",
        "CIF parametro  v.a. 0 Tot:(Euro) 4000",
        " parametro 1 v.a. 0 Tot:(Euro) 10",
        "Contr. privato parametro 0 v.a. 0 Tot:(Euro) 2000",
        "",
        "",
        "Caratteristiche:",
        "Laboratorio attrezzato" + QString(38, ' ') + "   (S)",
        "(Ver. 6.4.9)",
    };
    EXPECT_EQ(summary(1001), expected);
}

TEST_F(ApprovedDataSummaryTest, ClientCompaniesOfManagingDirectives) {
    addCompany(QString("Ristorazione Collettiva del Piemonte Società Cooperativa"), 1234.5, 308.625, 20);
    addCompany("Ditta di un altro stadio", 1, 1, 1, 60);
    build();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET DenCorso = '" + QString(70, 'x') + "' WHERE IdAttivita = 1002");
    const QStringList lines = summary(1002);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[4], "Corso:     A - 417 - 1 - 2009 - 1 - " + QString(50, 'x'));
    const int block = int(lines.indexOf("Committenti :"));
    ASSERT_GE(block, 0);
    // No company of this activity: the block is its heading alone.
    EXPECT_EQ(lines.mid(block, 3), (QStringList{"Committenti :", "", "Caratteristiche:"}));

    const QStringList withCompany = summary(1001);
    const int start = int(withCompany.indexOf("Committenti :"));
    ASSERT_GE(start, 0);
    EXPECT_EQ(withCompany.mid(start - 1, 6),
              (QStringList{"", "Committenti :",
                           "Z - 901 - 2 - Ristorazione Collettiva del Piemonte Soc - Dim: PMI - Allievi: 4",
                           "Contrib. Pubblico Max (Euro) 1.234,50 Quota Privata 308,63 Perc. Min. = 20,00%", "", ""}));
    EXPECT_EQ(withCompany[start + 5], "Caratteristiche:");
}

TEST_F(ApprovedDataSummaryTest, AVoucherHasNoClientCompanyBlock) {
    addCompany("Ditta", 1, 1, 1);
    build();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1001");
    EXPECT_FALSE(summary(1001).contains("Committenti :"));
}

}  // namespace
