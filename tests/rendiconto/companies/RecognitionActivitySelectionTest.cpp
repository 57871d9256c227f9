#include "../../declaration/ConsuntivoCommittentiFixture.h"

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/companies/RecognitionActivitySelection.h"

namespace {

// The dossier's activities 1001 (course), 1002 (course merged into 1001,
// ProgrAccorp 1), 1003 (handicap intervention on 1001) and 5001 (course,
// reported): each case prepares them, confirms one and reads what the
// confirmation decided.
class RecognitionActivitySelectionTest : public ConsuntivoCommittentiFixture {
protected:
    void SetUp() override {
        ConsuntivoCommittentiFixture::SetUp();
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S', CommittentiGestiti = 'S', "
            "CommittentiGestitiRicon = 'N'");
    }
    QString flag(int id, const char* campo) {
        return rows(QStringLiteral("SELECT %1 FROM Corsi WHERE IdAttivita = %2").arg(QLatin1String(campo)).arg(id))
            .value(0);
    }
};

struct CasoConferma {
    const char* nome;
    QStringList preparazione;
    int attivita;
    qint16 progrAccorp;
    const char* messaggio;  // empty: the window opens
    const char* titolo;
    int stile;
    qint32 corsoPadre;
    qint32 corsoPrincipale;
};

const QString kCertificazione = QStringLiteral(
    "Per l'attività selezionata non è ancora stata gestita. \r\nla certificazione del riconosciuto a livello di %1\r\n"
    "E' necessario effettuare prima tale gestione.");

const CasoConferma kCasi[] = {
    {"ReportedCourseOpens", {}, 5001, 0, "", "", 0, -1, -1},
    {"CourseNotReported",
     {"UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 5001"},
     5001,
     0,
     "L'attività selezionata risulta non essere rendicontata.\r\nNon è necessario inserire alcun dato.\r\nLa gestione "
     "delle committenti a riconosciuto è considerata effettuata",
     "Attivita non rendicontata",
     kl::vbInformation,
     -1,
     -1},
    {"CourseNotYetStated",
     {"UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 5001"},
     5001,
     0,
     "Per l'attività selezionata non è ancora stato indicato se verrà rendicontata.\r\nE' necessario gestire prima "
     "il consuntivo.",
     "Attivita non ancora rendicontata",
     kl::vbInformation,
     -1,
     -1},
    {"CertificationOfTheActivityMissing",
     {"UPDATE Corsi SET Certificato = '' WHERE IdAttivita = 5001"},
     5001,
     0,
     "activity",
     "Selezione Attività Formativa",
     kl::vbInformation,
     -1,
     -1},
    {"CertificationOfTheCompaniesMissing",
     {"UPDATE Corsi SET CommittentiGestiti = 'N' WHERE IdAttivita = 5001"},
     5001,
     0,
     "companies",
     "Selezione Attività Formativa",
     kl::vbInformation,
     -1,
     -1},
    {"CertificatoNLetsTheCourseThrough",
     {"UPDATE Corsi SET Certificato = 'N', CommittentiGestiti = 'N' WHERE IdAttivita = 5001"},
     5001,
     0,
     "",
     "",
     0,
     -1,
     -1},
    {"MergedCourseNotReported",
     {"UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002"},
     1002,
     1,
     "L'attività selezionata risulta non essere rendicontata.\r\nNon è necessario inserire alcun dato.\r\nLa gestione "
     "delle committenti è considerata effettuata",
     "Attivita non rendicontata",
     kl::vbInformation,
     -1,
     1001},
    {"MergedCourseReportedOpens", {}, 1002, 1, "", "", 0, -1, 1001},
    {"MergedWithoutPrincipalCountsNone",
     {"UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = 1002"},
     1002,
     1,
     "",
     "",
     0,
     -1,
     -1},
    {"InterventionWithItsParentOpens", {}, 1003, 0, "", "", 0, 1001, -1},
    {"InterventionWithoutParentCourseOpens",
     {"UPDATE Corsi SET IdCorsoPadre = Null WHERE IdAttivita = 1003"},
     1003,
     0,
     "",
     "",
     0,
     -1,
     -1},
    {"InterventionWhoseParentIsMissing",
     {"UPDATE Corsi SET IdCorsoPadre = 999 WHERE IdAttivita = 1003"},
     1003,
     0,
     "E' stato selezionato un intervento handicap per il quale è impossibile reperire il corso di riferimento (quello "
     "in cui si realizza l'integrazione). \r\nImpossibile gestire l'intervento. Contattare il servizio di assistenza "
     "V.M.T. riportando questo messaggio.",
     "Selezione Attività Formativa",
     kl::vbCritical,
     999,
     -1},
    {"InterventionWhoseParentIsNotHandled",
     {"UPDATE Corsi SET CommittentiGestiti = 'N' WHERE IdAttivita = 1001"},
     1003,
     0,
     "E' stato selezionato un intervento handicap per il quale il corso di riferimento (quello in cui si realizza "
     "l'integrazione) non è stato ancora gestito in Sez.1 Committenti. \r\nGestire prima il corso in cui si realizza "
     "l'intervento, poi l'intervento stesso.",
     "Selezione Attività Formativa",
     kl::vbInformation,
     1001,
     -1},
    {"TypeTheDirectiveDoesNotReport",
     {"UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 5001"},
     5001,
     0,
     "La direttiva %1 - 2009 non prevede la gestione di questa sezione per questa tipologia di attività.",
     "Selezione Attività Formativa",
     kl::vbInformation,
     -1,
     -1},
    {"ProjectNotMergedOpensWithoutReportingChecks",
     {"UPDATE Direttiva SET TipoAttRendiconto = 'CIP'",
      "UPDATE Corsi SET TipoAttivita = 'P', Rendicontato = 'N' WHERE IdAttivita = 5001"},
     5001,
     0,
     "",
     "",
     0,
     -1,
     -1},
    {"Voucher",
     {"UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 5001"},
     5001,
     0,
     "L'attivita selezionata è di tipo Voucher. Non è prevista la gestione di questa sezione per queste attività.",
     "Selezione Attività Formativa",
     kl::vbInformation,
     -1,
     -1},
};

class ConfermaRiconTest : public RecognitionActivitySelectionTest, public ::testing::WithParamInterface<CasoConferma> {};

TEST_P(ConfermaRiconTest, DecidesByTheActivity) {
    const CasoConferma& c = GetParam();
    for (const QString& istruzione : c.preparazione) sql(istruzione);
    g_IdCorsoPadre = 77;
    g_IdCorsoPrincipaleCorrente = 77;
    const auto rifiuto = ControllaAttivitaCommittentiRicon(c.attivita, c.progrAccorp);
    QString atteso = QString::fromUtf8(c.messaggio);
    if (atteso == QLatin1String("activity")) atteso = kCertificazione.arg(QStringLiteral("attività"));
    if (atteso == QLatin1String("companies")) atteso = kCertificazione.arg(QStringLiteral("Aziende Committenti"));
    if (atteso.contains(QLatin1String("%1"))) atteso = atteso.arg(g_DescrDirettiva);
    if (atteso.isEmpty()) {
        EXPECT_FALSE(rifiuto.has_value()) << rifiuto->testo.toStdString();
    } else {
        ASSERT_TRUE(rifiuto.has_value());
        EXPECT_EQ(rifiuto->testo, atteso);
        EXPECT_EQ(rifiuto->titolo, QString::fromUtf8(c.titolo));
        EXPECT_EQ(rifiuto->stile, c.stile);
        // Only a plain course that is not reported writes after its message.
        EXPECT_EQ(rifiuto->segnaNonRendicontate, QLatin1String(c.nome) == QLatin1String("CourseNotReported"));
    }
    EXPECT_EQ(g_IdCorsoPadre, c.corsoPadre);
    EXPECT_EQ(g_IdCorsoPrincipaleCorrente, c.corsoPrincipale);
    // No case writes anything but the principal project's flag.
    EXPECT_EQ(number("SELECT Count(*) FROM Corsi WHERE CommittentiGestitiRicon <> 'N'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Casi, ConfermaRiconTest, ::testing::ValuesIn(kCasi),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RecognitionActivitySelectionTest, AMergedActivityRecordsItsPrincipalProjectAsHandled) {
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S'");
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002");
    // Refused all the same: the project's flag is written first.
    ASSERT_TRUE(ControllaAttivitaCommittentiRicon(1002, 1).has_value());
    EXPECT_EQ(flag(1001, "CommittentiGestitiRicon"), "S");
    EXPECT_EQ(flag(1001, "CommittentiGestiti"), "S");
    EXPECT_EQ(flag(1002, "CommittentiGestitiRicon"), "N");
}

TEST_F(RecognitionActivitySelectionTest, APrincipalThatIsNoProjectOfAProjectDirectiveStaysAsItIs) {
    const struct {
        const char* tipo;
        const char* struttura;
        const char* flag;
        const char* atteso;
    } casi[] = {{"C", "S", "'N'", "N"}, {"P", "N", "'N'", "N"}, {"P", "S", "Null", "<null>"}, {"P", "S", "'S'", "S"}};
    for (const auto& c : casi) {
        sql(QStringLiteral("UPDATE Direttiva SET StrutturaProgetto = '%1'").arg(QLatin1String(c.struttura)));
        sql(QStringLiteral("UPDATE Corsi SET TipoAttivita = '%1', CommittentiGestitiRicon = %2 WHERE IdAttivita = "
                           "1001")
                .arg(QLatin1String(c.tipo), QLatin1String(c.flag)));
        ControllaAttivitaCommittentiRicon(1002, 1);
        EXPECT_EQ(flag(1001, "CommittentiGestitiRicon"), QLatin1String(c.atteso)) << c.tipo << c.struttura << c.flag;
    }
}

TEST_F(RecognitionActivitySelectionTest, ActivitiesNotReportedAreAllRecordedAsHandled) {
    sql("UPDATE Corsi SET Rendicontato = 'N', CommittentiGestiti = 'N' WHERE IdAttivita IN (1003, 5001)");
    EXPECT_FALSE(AttivitaCommittentiRiconTutteGestite());
    SegnaNonRendicontateGestite();
    EXPECT_EQ(rows("SELECT IdAttivita, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE IdAttivita IN "
                   "(1001, 1002, 1003, 5001) ORDER BY IdAttivita"),
              QStringList({"1001|S|N", "1002|S|N", "1003|S|S", "5001|S|S"}));
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'S' WHERE IdAttivita IN (1001, 1002)");
    EXPECT_TRUE(AttivitaCommittentiRiconTutteGestite());
    // An empty or Null flag is no "N".
    sql("UPDATE Corsi SET CommittentiGestitiRicon = Null WHERE IdAttivita IN (1001, 1002)");
    EXPECT_TRUE(AttivitaCommittentiRiconTutteGestite());
}

}  // namespace
