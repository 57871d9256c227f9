#include "core/ClientCompanyChecks.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"

namespace {

const QString kTitolo = "Compilazione non completa";
const QString kConsuntivo = "La gestione delle committenti a Consuntivo non è stata effettuata per tutte le attività.";
const QString kRiconosciuto =
    "La gestione delle committenti a Riconosciuto non è stata effettuata per tutte le attività.";
const QString kAllievi =
    "Nella sezione 5-A 'Allievi per Corso' non è stata specificata l'azienda committente per tutti gli allievi.";

// The fixture dossier with its three activities reported and their client
// companies handled at consuntivo and at recognition.
class ClientCompanyChecksTest : public ChecksFixture {
protected:
    void buildReported() {
        build();
        sql("UPDATE Corsi SET Rendicontato = 'S', CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S'");
    }
    void expectFailure(const QString& text) {
        dialogs.expectMessage(text).withTitle(kTitolo).withIcon(kl::Icon::Critical).withButtons(kl::Buttons::Ok);
    }
};

TEST_F(ClientCompanyChecksTest, ClientCompaniesHandledAtConsuntivo) {
    buildReported();
    EXPECT_TRUE(VerificaGestioneCommittentiCompleta());

    sql("UPDATE Corsi SET CommittentiGestiti = 'N' WHERE IdAttivita = 1003");
    expectFailure(kConsuntivo);
    EXPECT_FALSE(VerificaGestioneCommittentiCompleta());
    dialogs.verify();

    // Only "N" counts as not done; excluded activities, vouchers and types
    // outside the final report are not looked at.
    for (const char* exempt : {"CommittentiGestiti = NULL", "Rendicontato = 'N'", "CodPercorso = 3",
                               "CodPercorso = NULL", "TipoAttivita = 'M'"}) {
        sql(
            QString("UPDATE Corsi SET CommittentiGestiti = 'N', Rendicontato = 'S', CodPercorso = 1, "
                    "TipoAttivita = 'I' WHERE IdAttivita = 1003"));
        sql(QString("UPDATE Corsi SET %1 WHERE IdAttivita = 1003").arg(exempt));
        EXPECT_TRUE(VerificaGestioneCommittentiCompleta()) << exempt;
    }
}

TEST_F(ClientCompanyChecksTest, RecognitionMattersOnlyForSelfCertifiedDirectives) {
    buildReported();
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'N' WHERE IdAttivita = 1001");
    g_Autocertificato = "N";
    EXPECT_TRUE(VerificaGestioneCommittentiCompleta());
    g_Autocertificato = "S";
    expectFailure(kRiconosciuto);
    EXPECT_FALSE(VerificaGestioneCommittentiCompleta());
    dialogs.verify();
}

class TraineeCompanyTest : public ClientCompanyChecksTest {
protected:
    void SetUp() override {
        dossier.addTrainee({"RSSMRA85A01L219X", "Rossi", "Mario", "M", "L219", "", "L219"}, 1001);
        dossier.addTrainee({"BNCLCU86B02L219Y", "Bianchi", "Luca", "M", "L219", "", "L219"}, 1002);
        buildReported();
        sql("UPDATE AllieviIscrizioni SET AzIpAddress = '10.0.0.1'");
    }
    void setEnrolment(const QString& codFiscale, const QString& assignments) {
        sql(QString("UPDATE AllieviIscrizioni SET %1 WHERE CodFiscale = '%2'").arg(assignments, codFiscale));
    }
};

TEST_F(TraineeCompanyTest, EveryRegularTraineeNeedsItsClientCompany) {
    EXPECT_TRUE(VerificaAziendaAllievi());
    for (const char* missing : {"AzIpAddress = NULL", "AzIpAddress = ''"}) {
        setEnrolment("BNCLCU86B02L219Y", missing);
        expectFailure(kAllievi);
        EXPECT_FALSE(VerificaAziendaAllievi()) << missing;
        dialogs.verify();
    }
    for (const char* exempt : {"Ritirato = True", "Uditore = True"}) {
        setEnrolment("BNCLCU86B02L219Y", QString("AzIpAddress = NULL, Ritirato = False, Uditore = False, ") + exempt);
        EXPECT_TRUE(VerificaAziendaAllievi()) << exempt;
    }
}

TEST_F(TraineeCompanyTest, OnlyReportedStructuredActivitiesAreLookedAt) {
    setEnrolment("BNCLCU86B02L219Y", "AzIpAddress = NULL");
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1002");
    EXPECT_TRUE(VerificaAziendaAllievi());
    sql("UPDATE Corsi SET CodPercorso = 1, Rendicontato = 'N' WHERE IdAttivita = 1002");
    EXPECT_TRUE(VerificaAziendaAllievi());

    // Under a project-structured directive only courses count.
    sql("UPDATE Corsi SET Rendicontato = 'S', TipoAttivita = 'M' WHERE IdAttivita = 1002");
    g_StrutturaProgetto = "S";
    EXPECT_TRUE(VerificaAziendaAllievi());
    g_StrutturaProgetto = "N";
    expectFailure(kAllievi);
    EXPECT_FALSE(VerificaAziendaAllievi());
    dialogs.verify();
}

class MaturatoCompleteTest : public ClientCompanyChecksTest {
protected:
    void addCompanyShare(int idAttivita, const QString& azienda, const QString& anno, int periodo,
                         const QString& pubblico, const QString& privato, const QString& totale) {
        sql(QString("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, "
                    "AzCodice, AzCompSubCodice, ContribPubblico, ContribPrivato, CostoTotale) "
                    "VALUES (%1, '%2', %3, '%4', 1, 0, %5, %6, %7)")
                .arg(idAttivita)
                .arg(anno)
                .arg(periodo)
                .arg(azienda, pubblico, privato, totale));
    }
};

TEST_F(MaturatoCompleteTest, CompanyAmountsOfThePeriodMustNotBeMissing) {
    buildReported();
    addCompanyShare(1001, "10.0.0.1", "2009", 1, "100", "0", "100");
    addCompanyShare(1002, "10.0.0.1", "2009", 1, "0", "0", "0");  // zero is complete
    EXPECT_TRUE(VerificaMaturatoCompleto("2009/1234", 1, "2009"));

    addCompanyShare(1001, "10.0.0.2", "2009", 1, "NULL", "0", "100");
    addCompanyShare(1001, "10.0.0.3", "2009", 1, "100", "NULL", "NULL");
    addCompanyShare(1003, "10.0.0.1", "2009", 1, "100", "0", "NULL");
    addCompanyShare(1002, "10.0.0.2", "2009", 2, "NULL", "NULL", "NULL");  // another period
    dialogs
        .expectMessage(
            "Per le seguenti attività i dati di maturato non sono completi.\r\nOccorre accedere alla "
            "Dichiarazione Costi e verificare la sezione\r\nCalcolo Maturato Pubblico.\r\n1001\r\n1003\r\n")
        .withTitle(kl::applicationTitle())
        .withIcon(kl::Icon::None)
        .withButtons(kl::Buttons::Ok);
    EXPECT_FALSE(VerificaMaturatoCompleto("2009/1234", 1, "2009"));
    dialogs.verify();

    EXPECT_TRUE(VerificaMaturatoCompleto("2009/1234", 1, "2010"));
    EXPECT_TRUE(VerificaMaturatoCompleto("2009/7777", 1, "2009"));
    sql("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita IN (1001, 1003)");
    EXPECT_TRUE(VerificaMaturatoCompleto("2009/1234", 1, "2009"));
}

}  // namespace
