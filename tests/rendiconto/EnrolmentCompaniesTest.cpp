// The enrolments' client companies of the final-report load.

#include "RendFixture.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/EnrolmentCompanies.h"

namespace {

using namespace persone;

class EnrolmentCompaniesTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTrainee(kRossi, 1001);
        build();
        azienda(1001, "AB", 12, 3);
        azienda(1002, "CD", 1, 1);
        sql("UPDATE AllieviIscrizioni SET AzIpAddress = 'ZZ', AzCodice = 9, AzCompSubCodice = 9");
    }
    void azienda(int idAttivita, const QString& ip, int codice, int sub) {
        for (const int stadio : {18, 40, 60})
            sql(QString("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                        "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (%1, "
                        "'2009/1234', '2009', '%2', %3, 'A', 417, %4, %5)")
                    .arg(idAttivita)
                    .arg(ip)
                    .arg(codice)
                    .arg(sub)
                    .arg(stadio));
    }
    QString aziendaAllievo() {
        return rows("SELECT AzIpAddress, AzCodice, AzCompSubCodice FROM AllieviIscrizioni").value(0);
    }
};

// A company is taken when its code is known for any activity.
TEST_F(EnrolmentCompaniesTest, TheCompanyMustBeKnownForSomeActivity) {
    struct Case {
        const char* what;
        QStringList line;
        QString company;
    };
    const Case cases[] = {
        {"unknown", {"1001", kRossi.codFiscale, "AB", "1", "23"}, "ZZ|9|9"},
        {"no company named", {"1001", kRossi.codFiscale, "", "12", "3"}, "ZZ|9|9"},
        {"no such enrolment", {"1002", kRossi.codFiscale, "CD", "1", "1"}, "ZZ|9|9"},
        {"known for its activity", {"1001", " " + kRossi.codFiscale + " ", " AB ", "12", "3"}, "AB|12|3"},
        {"known only for another activity", {"1001", kRossi.codFiscale, "CD", "1", "1"}, "CD|1|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        download("RenIscriAZ.tx1", {c.line});
        ASSERT_TRUE(CaricaIscriAzi(contesto)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(aziendaAllievo(), c.company);
    }
    EXPECT_EQ(barra.didascalie.last(), "Caricamento RenIscriAZ.tx1  -  Iscrizione Allievi Committenti");
}

TEST_F(EnrolmentCompaniesTest, FailuresChangeNothing) {
    const QString before = picture();
    // A bad company code; an activity that is no number on a line naming no
    // company (its activity is still read).
    for (const QStringList& bad : {QStringList{"1001", kRossi.codFiscale, "AB", "x", "3"},
                                   QStringList{"1001x", kRossi.codFiscale, "", "", ""}}) {
        SCOPED_TRACE(bad.join('|').toStdString());
        download("RenIscriAZ.tx1", {{"1001", kRossi.codFiscale, "AB", "12", "3"}, bad});
        EXPECT_FALSE(CaricaIscriAzi(contesto));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaIscriAZ - 13 - "))
            << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
    g_ModoEsecuzione = "DEBUG";
    download("RenIscriAZ.tx1", {{"y", kRossi.codFiscale, "AB", "12", "3"}});
    dialogs.expectMessageContaining("CaricaIscriAZ - 13 - ").answer(kl::Answer::Ok).andDo([&] {
        download("RenIscriAZ.tx1", {{"1001", kRossi.codFiscale, "AB", "12", "3"}});
    });
    EXPECT_TRUE(CaricaIscriAzi(contesto));
    EXPECT_EQ(aziendaAllievo(), "AB|12|3");
}

// The activity and the company's two codes in a form their readers refuse
// fail the file naming the field, the file and the service that sent it,
// and no table changes; a sound line before is put back too.
TEST_F(EnrolmentCompaniesTest, AKeyItsReaderRefusesFailsTheFileAndChangesNothing) {
    const QString before = picture();
    const QString lungo(10000, QLatin1Char('4'));
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QStringList malformati{"", "-5", "abc", "1e3", "1.5", "1,5", "1234567890123456789", "2147483648", lungo, nul};
    const std::pair<QString, QString> file[] = {{"RenIscriAZ.tx1", "RENDICONTO"},
                                                {"R140_FREQ_AZI.txt", "SCARICAR140CONSUNTIVO"}};
    for (const auto& [nomeFile, servizio] : file)
        for (const auto& [campo, nome] :
             {std::pair<int, QString>{1, "IdAttivita"}, {4, "AzCodice"}, {5, "AzCompSubCodice"}})
            for (const QString& testo : malformati) {
                SCOPED_TRACE((nomeFile + " " + nome + " " + testo.left(40)).toStdString());
                QStringList riga{"1001", kRossi.codFiscale, "CD", "1", "1"};
                riga[campo - 1] = testo;
                download(nomeFile, {{"1001", kRossi.codFiscale, "AB", "12", "3"}, riga});
                EXPECT_FALSE(CaricaAziendeIscrizioni(contesto, "CaricaIscriAZ", nomeFile, "AllieviIscrizioni"));
                EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaIscriAZ - 13 - Il campo " + nome + " di " +
                                                                  nomeFile + " del servizio " + servizio + " riporta"))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(picture(), before);
            }
}

}  // namespace
