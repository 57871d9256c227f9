// The quote-share review window: its opening (defaults, read-only state,
// first activation), the chain of its selection lists with the grid, the
// sub-totals and the totals, the current quote share, and its opening from
// the auditor-phase menu.

#include "../../../core/DossierFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/DbErrors.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/widgets/Forms.h"
#include "support/PrintDoneMessage.h"
#include "support/UnwritablePdf.h"
#include "platform/print/PdfPrintDevice.h"
#include "rendiconto/recognition/windows/RecognitionWindows.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"
#include "rendiconto/review/ReviewSelection.h"
#include "rendiconto/review/windows/Rendicon.h"
#include "declaration/windows/CorsoPadre.h"
#include "support/ModalOpening.h"
#include "support/fixtures/OtherWorkstation.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "r1print/ReportRunLog.h"
#include "receipts/ReceiptsDatabaseCheck.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

using namespace kl::test::fixture;

const QString kPartner = QStringLiteral("PRTNR00000000001");
const QString kGiustifNonPagato = QStringLiteral("000005");

const QString kVoceB = QStringLiteral("b - Realizzazione");
const QString kVoceE = QStringLiteral("e - Costi indiretti di funzionamento");

// The fixture dossier with what the window shows on the course 1001: its
// flat-rate CIF receipt without payment date (paid today at opening), an
// unpaid receipt of item "a", the tutoring share delegated and its item
// delegable, a partner on the teaching receipt.
class RendiconTest : public DossierFixture {
protected:
    RendiconTest() {
        dossier.addReceipts("ElencoGiustif")
            .set("GrupOpe", kGrupOpe)
            .set("Operatore", kOperatore)
            .set("ProgrGiustificativo", kGiustifCif)
            .set("AnnualitaCif", kAnnualitaForfait)
            .set("DocumentoVidimato", false);
        kl::test::FixtureDossier::Receipt nonPagato;
        nonPagato.progr = kGiustifNonPagato;
        nonPagato.descrizione = QStringLiteral("Progettazione");
        dossier.addReceipt(nonPagato);
        dossier.addQuoteShare(kGiustifNonPagato, kAnnualitaNormale, kCorso, "a", 1, 300, 100);
        dossier.findReceipts("GiustifCorsi", "ProgrGiustificativo", kGiustifTutor)->set("QPdelegata", "S");
        dossier.addReceipts("CorsiVociDelega")
            .set("IdAttivita", kCorso)
            .set("CodVoceSpesa", "b")
            .set("CodSottoVoceSpesa", 2);
        dossier.addReceipts("CorsiPartner")
            .set("IdAttivita", kCorso)
            .set("CodFiscale", kPartner)
            .set("Denominazione", "Partner Uno");
        dossier.findReceipts("ElencoGiustif", "ProgrGiustificativo", kGiustifDocenza)
            ->set("PartnerCodFiscale", kPartner);
    }
    ~RendiconTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Riconosciuto::impostaFinestra(Riconosciuto::Finestra::Rendicon, {});
        g_DirettivaMultiop = false;
        g_Provenienza.clear();
        g_IdAttivita = 0;
    }

    static Rendicon& apri() {
        Rendicon& w = Rendicon::instance();
        w.showModeless();
        return w;
    }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return Rendicon::instance().control<T>(QString::fromLatin1(nome));
    }
    static QStringList voci(const char* lista) {
        QStringList elenco;
        for (int i = 0; i < c<QComboBox>(lista)->count(); ++i) elenco << c<QComboBox>(lista)->itemText(i);
        return elenco;
    }
    // The user's choice of an entry.
    static void scegli(const char* lista, const QString& voce) {
        QComboBox* combo = c<QComboBox>(lista);
        const int indice = combo->findText(voce);
        ASSERT_GE(indice, 0) << voce.toStdString();
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
    }
    // One column of a grid, as shown.
    static QStringList colonna(const char* griglia, int posizione) {
        QStringList valori;
        const QAbstractItemModel* dati = c<QTableView>(griglia)->model();
        for (int riga = 0; dati && riga < dati->rowCount(); ++riga)
            valori << dati->index(riga, posizione).data().toString();
        return valori;
    }
    static QStringList progressiviGriglia() { return colonna("GridRiepilogo", 2); }
    // The receipts of the record behind the detail panel, first to last.
    static QStringList progressiviQuoteParte() {
        QStringList valori;
        kl::Recordset* rs = Rendicon::instance().quoteParte();
        if (!rs) return valori;
        const int corrente = rs->absolutePosition();
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) valori << rs->field(u"ProgrGiustificativo").stringValue();
        if (corrente >= 0) rs->setAbsolutePosition(corrente);
        return valori;
    }
    static QString testo(const char* casella) { return c<QLineEdit>(casella)->text(); }
    // Chooses the grid's row of the receipt and opens it with "Visualizza/Modifica ".
    static void apriQuota(const QString& progr) {
        const int riga = progressiviGriglia().indexOf(progr);
        ASSERT_GE(riga, 0) << progr.toStdString();
        c<QTableView>("GridRiepilogo")->selectRow(riga);
        c<QPushButton>("Cmd_Modifica")->click();
    }
    static void salva(const QString& importo, const QString& documenti = QString()) {
        c<QLineEdit>("txt_QuotaRiconosciuta")->setText(importo);
        c<QLineEdit>("txtNumDocVid")->setText(documenti);
        c<QPushButton>("Cmd_Salva")->click();
    }
    // RiconosciutoQuotaParte, TotDocumentiCif and QPdelegata of a share.
    static QString quota(int codGiustificativo) {
        const auto rs = g_cnVX7310->openRecordset(QStringLiteral("SELECT RiconosciutoQuotaParte, TotDocumentiCif, "
                                                                 "QPdelegata FROM GiustifCorsi WHERE "
                                                                 "CodGiustificativo = %1")
                                                      .arg(codGiustificativo),
                                                  kl::RecordsetType::Snapshot);
        QStringList celle;
        for (int i = 0; i < 3; ++i) celle << (rs->field(i).isNull() ? QStringLiteral("Null") : kl::CStr(rs->field(i)));
        return celle.join(' ');
    }
};

TEST_F(RendiconTest, OpeningWritesTheDefaultsAndShowsTheFirstActivity) {
    kl::ManualClock orologio(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    kl::ScopedClock installato(orologio);
    build();
    Rendicon& w = apri();
    EXPECT_EQ(g_Provenienza, "Rendicon");
    EXPECT_EQ(w.windowTitle(),
              "Riconosciuto - Quote Parte   (imputazione dei giustificativi sulle attività formative)");
    EXPECT_EQ(w.helpContext(), 30600);
    EXPECT_FALSE(w.PraticaBloccata);
    EXPECT_TRUE(c("FrImportoRiconosciuto")->isHidden());
    EXPECT_TRUE(c("Panel_Attesa")->isHidden());

    const auto rs = g_cnVX7310->openRecordset("SELECT Count(*) FROM GiustifCorsi WHERE RiconosciutoQuotaParte IS NULL",
                                              kl::RecordsetType::Snapshot);
    EXPECT_EQ(rs->field(0).numberValue(), 0);
    const auto cif =
        g_cnVX7310->openRecordset("SELECT DataQuietanza FROM ElencoGiustif WHERE ProgrGiustificativo = '000000'",
                                  kl::RecordsetType::Snapshot);
    EXPECT_EQ(cif->field(0).toDateTime().date(), QDate(2026, 5, 4));

    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), kNumPratica);
    EXPECT_EQ(c<QLabel>("lblDirettiva")->text(), "60");
    EXPECT_EQ(c<QLabel>("lblNumDetermina")->text(), kNumDetermina);
    EXPECT_EQ(voci("cmbCorsi"),
              (QStringList{"C - 1 - 2009 - 0 - Operatore della ristorazione",
                           "C - 1 - 2009 - 1 - Operatore della ristorazione - seconda sede",
                           "I - 2 - 2009 - 0 - Sostegno allievi disabili - Operatore della ristorazione"}));
    EXPECT_EQ(c<QComboBox>("cmbCorsi")->currentIndex(), 0);
    EXPECT_EQ(w.VettAttivita, (QList<qint32>{kCorso, kCorsoAccorpato, kIntervento}));
    EXPECT_EQ(g_IdAttivita, kCorso);
    EXPECT_EQ(w.ModoMaschera, "Navigazione");
    EXPECT_TRUE(c("cmbOperazione")->isHidden()) << "no activity has an operation";
    EXPECT_TRUE(c("lblOperazione")->isHidden());
    EXPECT_EQ(c<QLabel>("lblComp")->text(), "1");
    EXPECT_EQ(c<QLabel>("lblDenComp")->text(), "Sede formativa di Torino - SF - Via Po 12");
    EXPECT_FALSE(c("cmdCorsoPadre")->isEnabled());
    EXPECT_TRUE(c("optCIFsi")->isEnabled()) << "the directive has a CIF item";

    EXPECT_EQ(voci("CmbVocediSpesa"), (QStringList{kVistaTutte, kVistaDelegate, kVistaDelegabili, kVoceB, kVoceE}))
        << "item a has only an unpaid share";
    EXPECT_EQ(c<QComboBox>("CmbVocediSpesa")->currentText(), kVistaTutte);
    EXPECT_EQ(voci("cmbSottoVocediSpesa"), QStringList{"(Tutte le sottovoci collegate)"});
    EXPECT_EQ(w.CodVoceSelezionata, "0");
    EXPECT_EQ(progressiviGriglia(), (QStringList{"000001", "000003", "000002", "000000"}));
    EXPECT_EQ(progressiviQuoteParte(), (QStringList{"000005", "000001", "000003", "000002", "000000"}));
    EXPECT_EQ(w.CodGiustificativoCorrente, 6) << "the first share of the view";
    EXPECT_EQ(colonna("dbGridSubTotali", 4), (QStringList{"300,00", "1.900,00", "600,00", "1.500,00"}));
    EXPECT_EQ(colonna("dbGridSubTotali", 2),
              (QStringList{"Progettazione", "Docenza", "Tutoraggio", "Costi indiretti a forfait"}));
    EXPECT_EQ(testo("txt_Tot"), "5.421.556");
    EXPECT_EQ(testo("txt_TotEuro"), "2.800,00");
    EXPECT_EQ(testo("txtImpRicAttivita"), "2.800,00");
    EXPECT_EQ(testo("txtImpRicPratica"), "3.300,00");

    w.unload();
    EXPECT_EQ(g_Provenienza, "");
}

// The recognised totals are shown as summed: the format alone brings them
// to the cent, a half cent up as everywhere else in the window.
TEST_F(RendiconTest, TheRecognisedTotalsAreFormattedAsSummed) {
    build();
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 1999.125 WHERE CodGiustificativo = 1");
    apri();
    EXPECT_EQ(testo("txtImpRicAttivita"), "2.799,13");
    EXPECT_EQ(testo("txtImpRicPratica"), "3.299,13");
}

TEST_F(RendiconTest, ATransmittedDossierIsReadOnlyAndGetsTheSameDefaults) {
    build();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1002");
    dialogs
        .expectMessage(
            "Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\nNon sarà pertanto "
            "possibile apportare alcuna modifica agli importi già certificati.")
        .withTitle("Rendiconto già trasmesso")
        .withIcon(kl::Icon::Information);
    Rendicon& w = apri();
    dialogs.verify();
    EXPECT_TRUE(w.PraticaBloccata);
    for (const char* spento : {"FrameVidim", "FrameRicon", "Cmd_Salva", "cmdVidimaAll", "lblVidimaAll"})
        EXPECT_FALSE(c(spento)->isEnabled()) << spento;
    const auto rs = g_cnVX7310->openRecordset(
        "SELECT RiconosciutoQuotaParte FROM GiustifCorsi WHERE ProgrGiustificativo = '000001' "
        "AND IdAttivita = 1001",
        kl::RecordsetType::Snapshot);
    EXPECT_DOUBLE_EQ(rs->field(0).numberValue(), 2000);
    EXPECT_EQ(progressiviGriglia().size(), 4) << "the shares can still be browsed";
}

struct Scelta {
    const char* descrizione;
    int attivita;           // entry of cmbCorsi
    QString voce;           // entry of CmbVocediSpesa
    QString sottoVoce;      // entry of cmbSottoVocediSpesa; empty: the first
    QStringList sottoVoci;  // the sub-item list
    QString codVoce, codSottoVoce;
    QStringList griglia, quoteParte;
    bool sottoVoceAttiva;
};

TEST_F(RendiconTest, EachChoiceReloadsTheListsAfterItAndTheGrid) {
    build();
    Rendicon& w = apri();
    const QList<Scelta> scelte{
        {"all",
         0,
         kVistaTutte,
         "",
         {"(Tutte le sottovoci collegate)"},
         "0",
         "0",
         {"000001", "000003", "000002", "000000"},
         {"000005", "000001", "000003", "000002", "000000"},
         false},
        {"delegated",
         0,
         kVistaDelegate,
         "",
         {"(Tutte le sottovoci delegate)"},
         "0",
         "0",
         {"000002"},
         {"000002"},
         false},
        {"delegable",
         0,
         kVistaDelegabili,
         "",
         {"(Tutte le sottovoci delegabili)"},
         "0",
         "0",
         {"000002"},
         {"000002"},
         false},
        {"item b, first sub-item",
         0,
         kVoceB,
         "",
         {"1 - Docenza", "2 - Tutoraggio"},
         "b",
         "1",
         {"000001", "000003"},
         {"000001", "000003"},
         true},
        {"item b, sub-item 2",
         0,
         kVoceB,
         "2 - Tutoraggio",
         {"1 - Docenza", "2 - Tutoraggio"},
         "b",
         "2",
         {"000002"},
         {"000002"},
         true},
        {"CIF item", 0, kVoceE, "", {"31 - Costi indiretti a forfait"}, "e", "31", {"000000"}, {"000000"}, true},
        {"merged course",
         1,
         kVistaTutte,
         "",
         {"(Tutte le sottovoci collegate)"},
         "0",
         "0",
         {"000001"},
         {"000001"},
         false},
    };
    for (const Scelta& s : scelte) {
        SCOPED_TRACE(s.descrizione);
        if (c<QComboBox>("cmbCorsi")->currentIndex() != s.attivita)
            scegli("cmbCorsi", c<QComboBox>("cmbCorsi")->itemText(s.attivita));
        scegli("CmbVocediSpesa", s.voce);
        if (!s.sottoVoce.isEmpty()) scegli("cmbSottoVocediSpesa", s.sottoVoce);
        EXPECT_EQ(voci("cmbSottoVocediSpesa"), s.sottoVoci);
        EXPECT_EQ(w.CodVoceSelezionata, s.codVoce);
        EXPECT_EQ(w.CodSottoVoceSelezionata, s.codSottoVoce);
        EXPECT_EQ(progressiviGriglia(), s.griglia);
        EXPECT_EQ(progressiviQuoteParte(), s.quoteParte);
        EXPECT_EQ(c("cmbSottoVocediSpesa")->isEnabled(), s.sottoVoceAttiva);
        EXPECT_EQ(c("optCIFno")->isEnabled(), s.sottoVoceAttiva);
        EXPECT_TRUE(c("FrSelezione")->isEnabled()) << "the lists are given back once the choice is done";
        EXPECT_EQ(w.ModoMaschera, "Navigazione");
    }
    // The merged course has no delegable items and no partners.
    EXPECT_EQ(voci("CmbVocediSpesa"), (QStringList{kVistaTutte, kVoceB}));
    EXPECT_EQ(voci("cmbPartner"),
              QStringList{"Non sono presenti partner collegati a corsi della pratica selezionata."});
    EXPECT_EQ(testo("txtImpRicAttivita"), "500,00");
    EXPECT_EQ(testo("txtImpRicPratica"), "3.300,00");
}

TEST_F(RendiconTest, TheChosenItemSetsTheStampingControlsAndColumns) {
    build();
    apri();
    QTableView* griglia = c<QTableView>("GridRiepilogo");
    const struct {
        QString voce;
        bool vidimaTutti, frameVidim, numDocVid, colonnaVidimato, colonnaNumDoc;
    } casi[] = {
        {kVoceE, false, false, true, false, true},
        {kVistaTutte, true, false, true, true, true},  // the frame and the count keep their state
        {kVoceB, true, true, false, true, false},
        {kVistaDelegate, true, true, false, true, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.voce.toStdString());
        scegli("CmbVocediSpesa", k.voce);
        EXPECT_EQ(!c("cmdVidimaAll")->isHidden(), k.vidimaTutti);
        EXPECT_EQ(!c("lblVidimaAll")->isHidden(), k.vidimaTutti);
        EXPECT_EQ(!c("FrameVidim")->isHidden(), k.frameVidim);
        EXPECT_EQ(!c("txtNumDocVid")->isHidden(), k.numDocVid);
        EXPECT_EQ(!c("lblNumDocVid")->isHidden(), k.numDocVid);
        EXPECT_EQ(!griglia->isColumnHidden(9), k.colonnaVidimato);
        EXPECT_EQ(!griglia->isColumnHidden(10), k.colonnaNumDoc);
    }
    EXPECT_EQ(griglia->model()->headerData(9, Qt::Horizontal).toString(), "Vidimato");
    EXPECT_EQ(griglia->model()->headerData(10, Qt::Horizontal).toString(), "CIF Num Doc. ");
    EXPECT_EQ(griglia->model()->headerData(37, Qt::Horizontal).toString(), "CodGiustificativo");
}

TEST_F(RendiconTest, TheCifOptionsListTheItemsOfTheCifShareOrOfTheOthers) {
    build();
    Rendicon& w = apri();
    scegli("CmbVocediSpesa", kVoceB);
    ASSERT_TRUE(c("optCIFsi")->isEnabled());
    c<QRadioButton>("optCIFsi")->click();
    EXPECT_EQ(voci("CmbVocediSpesa"), (QStringList{kVistaTutte, kVistaDelegate, kVistaDelegabili, kVoceE}));
    EXPECT_EQ(c<QComboBox>("CmbVocediSpesa")->currentText(), kVistaTutte);
    EXPECT_FALSE(c("optCIFsi")->isEnabled()) << "a view entry is chosen";
    EXPECT_EQ(progressiviGriglia().size(), 4);
    scegli("CmbVocediSpesa", kVoceE);
    c<QRadioButton>("optCIFno")->click();
    EXPECT_EQ(voci("CmbVocediSpesa"), (QStringList{kVistaTutte, kVistaDelegate, kVistaDelegabili, kVoceB}));
    EXPECT_EQ(w.CodVoceSelezionata, "0");
}

TEST_F(RendiconTest, APartnerFiltersTheViewUntilAnItemIsChosen) {
    build();
    Rendicon& w = apri();
    EXPECT_EQ(voci("cmbPartner"), (QStringList{"", kPartner + " - Partner Uno"}));
    scegli("cmbPartner", kPartner + " - Partner Uno");
    EXPECT_EQ(w.FiltroPartner, kPartner);
    EXPECT_EQ(progressiviGriglia(), QStringList{"000001"});
    EXPECT_EQ(progressiviQuoteParte(), QStringList{"000001"});
    for (const char* spento : {"optCIFno", "optCIFsi", "cmbSottoVocediSpesa"}) EXPECT_FALSE(c(spento)->isEnabled());

    scegli("CmbVocediSpesa", kVoceB);
    EXPECT_EQ(w.FiltroPartner, "");
    EXPECT_EQ(c<QComboBox>("cmbPartner")->currentIndex(), 0);
    EXPECT_EQ(progressiviGriglia(), (QStringList{"000001", "000003"}));
    scegli("cmbPartner", "");
    EXPECT_EQ(w.FiltroPartner, "");
}

TEST_F(RendiconTest, OperationsListTheirActivitiesAndInterventionsTheirParentCourse) {
    build();
    sql("UPDATE Corsi SET Rendicontato = 'S', IdOperazione = 7 WHERE IdAttivita IN (1001, 1002)");
    sql("UPDATE Corsi SET Rendicontato = 'S', IdOperazione = 0 WHERE IdAttivita = 1003");
    Rendicon& w = apri();
    EXPECT_EQ(voci("cmbOperazione"), (QStringList{"", "7", "Tutte"}));
    EXPECT_EQ(c<QComboBox>("cmbOperazione")->currentIndex(), -1);

    scegli("cmbCorsi", "I - 2 - 2009 - 0 - Sostegno allievi disabili - Operatore della ristorazione");
    EXPECT_EQ(g_IdCorsoPadre, kCorso);
    EXPECT_TRUE(c("cmdCorsoPadre")->isEnabled());

    scegli("cmbOperazione", "7");
    EXPECT_EQ(c<QComboBox>("cmbCorsi")->count(), 2);
    EXPECT_EQ(c<QComboBox>("cmbCorsi")->currentIndex(), -1);
    EXPECT_EQ(g_IdAttivita, kIntervento) << "the header keeps the previous activity";
    scegli("cmbOperazione", "");
    EXPECT_EQ(c<QComboBox>("cmbCorsi")->count(), 2) << "the empty entry changes nothing";
    scegli("cmbOperazione", "Tutte");
    EXPECT_EQ(c<QComboBox>("cmbCorsi")->count(), 3);
    EXPECT_EQ(w.VettAttivita.size(), 3);

    // An intervention without its parent course has none.
    sqlReceipts("UPDATE Corsi SET IdCorsoPadre = Null WHERE IdAttivita = 1003");
    scegli("cmbCorsi", "I - 2 - 2009 - 0 - Sostegno allievi disabili - Operatore della ristorazione");
    EXPECT_EQ(g_IdCorsoPadre, -1);
    EXPECT_FALSE(c("cmdCorsoPadre")->isEnabled());
}

TEST_F(RendiconTest, SuppressedAndOtherActivitiesAreLeftOutAndComponentsHiddenUnderMultiOperation) {
    build();
    sql("UPDATE Corsi SET CausaleSoppressione = 1 WHERE IdAttivita = 1002");
    sqlReceipts("UPDATE Corsi SET CausaleSoppressione = 1 WHERE IdAttivita = 1003");
    g_DirettivaMultiop = true;
    apri();
    EXPECT_EQ(voci("cmbCorsi"), QStringList{"C - 1 - 2009 - 0 - Operatore della ristorazione"});
    for (const char* nascosto : {"lblComponente", "lblComp", "lblDenComp", "Shape14", "Shape15"})
        EXPECT_TRUE(c(nascosto)->isHidden()) << nascosto;
}

TEST_F(RendiconTest, ADossierWithoutActivitiesToListIsToldSoAndTheWindowCloses) {
    build();
    sqlReceipts("UPDATE Corsi SET TipoAttivita = 'X'");
    dialogs.expectMessage("Per la pratica 2009/1234 non esistono attività formative di cui indicare il riconosciuto.")
        .withIcon(kl::Icon::Information);
    apri();
    dialogs.verify();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Rendicon::isLoaded());
    EXPECT_EQ(g_Provenienza, "");
}

TEST_F(RendiconTest, AFailingChoiceIsToldAndLeavesTheWindowUsable) {
    build();
    apri();
    sqlReceipts("DROP TABLE CorsiPartner");
    dialogs.expectMessageContaining("cmbCorsi_Click - ");
    scegli("cmbCorsi", "C - 1 - 2009 - 1 - Operatore della ristorazione - seconda sede");
    dialogs.verify();
    EXPECT_TRUE(c("FrSelezione")->isEnabled());
    EXPECT_TRUE(c("Panel_Attesa")->isHidden());
    scegli("CmbVocediSpesa", kVoceB);
    EXPECT_EQ(progressiviGriglia(), QStringList{"000001"}) << "the merged course's teaching";
}

TEST_F(RendiconTest, TheCurrentQuoteShareIsShownByItsReceipt) {
    dossier.findReceipts("ElencoGiustif", "ProgrGiustificativo", kGiustifTutor)->set("DocumentoVidimato", true);
    build();
    Rendicon& w = apri();

    // The tutoring share: a receipt of type 2, delegated on a delegable item.
    scegli("CmbVocediSpesa", kVistaDelegate);
    w.AggiornaDati();
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000002");
    EXPECT_EQ(testo("txt_Giustif"), "Ricevuta");
    EXPECT_EQ(testo("txt_TipoGiustif"), "Tutoraggio d'aula marzo 2009");
    EXPECT_EQ(testo("txtCodTipoGiustif"), "2");
    EXPECT_TRUE(c("txtNumFattura")->isHidden());
    EXPECT_EQ(testo("MaskData"), "31/03/2009");
    EXPECT_EQ(testo("txt_Fornitore"), "Verdi Paolo");
    EXPECT_EQ(testo("txt_importoEuro"), "600,00");
    EXPECT_EQ(testo("txt_QuotaRiconosciuta"), "600,00");
    EXPECT_TRUE(c<QCheckBox>("ChkVidimato")->isChecked());
    EXPECT_TRUE(c("ChkQPdelegata")->isEnabled());
    EXPECT_TRUE(c<QCheckBox>("ChkQPdelegata")->isChecked());
    EXPECT_TRUE(c("CmdAzzera")->isEnabled());
    EXPECT_TRUE(c("lblStatoVidimazione")->isHidden());

    // The teaching share: an invoice (type 1) with its number, a Null
    // recognised amount shown unformatted, delegated on an item that is not
    // delegable.
    sqlReceipts(
        "UPDATE GiustifCorsi SET RiconosciutoQuotaParte = Null, QuotaParteEuro = 1234.5, QPdelegata = 'S' "
        "WHERE CodGiustificativo = 1");
    scegli("CmbVocediSpesa", kVoceB);
    w.AggiornaDati();
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000001");
    EXPECT_FALSE(c("txtNumFattura")->isHidden());
    EXPECT_EQ(testo("txtNumFattura"), "12/2009");
    EXPECT_EQ(testo("txt_QuotaRiconosciuta"), "1234,5");
    EXPECT_EQ(testo("txt_importoEuro"), "1.234,50");
    EXPECT_FALSE(c<QCheckBox>("ChkVidimato")->isChecked());
    EXPECT_FALSE(c("ChkQPdelegata")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>("ChkQPdelegata")->isChecked());

    // The flat-rate CIF share has no receipt type: the display stops.
    c<QLineEdit>("txtNumDocVid")->setText("kept");
    scegli("CmbVocediSpesa", kVoceE);
    dialogs.expectMessageContaining("94AggiornaDati_Err");
    w.AggiornaDati();
    dialogs.verify();
    EXPECT_EQ(testo("txtNumFattura"), "") << "filled before the error";
    EXPECT_EQ(testo("txtNumDocVid"), "kept");
}

TEST_F(RendiconTest, ACifShareWithoutItsCountShowsTheAnnualitysDocuments) {
    dossier.findReceipts("GiustifCorsi", "ProgrGiustificativo", kGiustifCif)->set("AnnualitaCIF", kAnnualitaCifSede);
    dossier.findReceipts("ElencoGiustif", "ProgrGiustificativo", kGiustifCif)
        ->set("AnnualitaCif", kAnnualitaCifSede)
        .set("TipoGiustif", 1)
        .set("CostoIndirettoFunzionamento", "S")
        .set("DataQuietanza", QDate(2009, 12, 31))
        .set("ImportoTotale", 0);
    build();
    Rendicon& w = apri();
    sqlReceipts("UPDATE GiustifCorsi SET TotDocumentiCif = Null WHERE ProgrGiustificativo = '000000'");
    scegli("CmbVocediSpesa", kVoceE);
    w.AggiornaDati();
    EXPECT_EQ(testo("txtNumDocVid"), "1") << "the seat's rent receipt of 2009";
    EXPECT_EQ(testo("txtFlagCif"), "S");
}

TEST_F(RendiconTest, AReceiptOnAnotherTransmittedDossierCannotBeStamped) {
    dossier.addReceipts("Corsi").set("IdAttivita", 2002).set("TipoAttivita", "C").set("NumPratica", "2009/7777");
    dossier.addQuoteShare(kGiustifDocenza, kAnnualitaNormale, 2002, "b", 1, 300, 10);
    dossier.addActivity({.idAttivita = 2003, .denCorso = "Altra pratica"})
        .local.set("NumPratica", "2009/7777")
        .set("RendicontoTrasmesso", true);
    build();
    Rendicon& w = apri();
    scegli("CmbVocediSpesa", kVoceB);
    w.AggiornaDati();
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000001");
    for (const char* spento : {"CmdVidima", "CmdNotVidima", "CmdAzzera"}) EXPECT_FALSE(c(spento)->isEnabled());
    EXPECT_FALSE(c("lblStatoVidimazione")->isHidden());
}

TEST_F(RendiconTest, TheBoxesHandlersFormatAndCheck) {
    build();
    apri();
    QLineEdit* data = c<QLineEdit>("maskDataQuietanza");
    data->setText("15/04/2009");
    EXPECT_EQ(c<QLabel>("lblStatoQuietanza")->text(), "Giustificativo quietanzato in data");
    EXPECT_FALSE(data->isHidden());
    data->setText("");
    EXPECT_EQ(c<QLabel>("lblStatoQuietanza")->text(), "Giustificativo non quietanzato");
    EXPECT_TRUE(data->isHidden());

    // The recognised amount: a point typed becomes the comma, letters are
    // refused; leaving the box formats a number and refuses anything else.
    QLineEdit* importo = c<QLineEdit>("txt_QuotaRiconosciuta");
    const auto lascia = [importo] {
        QFocusEvent uscita(QEvent::FocusOut);
        QCoreApplication::sendEvent(importo, &uscita);
    };
    importo->clear();
    QTest::keyClicks(importo, "12.5");
    EXPECT_EQ(importo->text(), "12,5");
    lascia();
    EXPECT_EQ(importo->text(), "12,50");
    importo->setText("12,5x");
    dialogs.expectMessage("Formato dell'importo non valido").withTitle("Importo in Euro").withIcon(kl::Icon::Critical);
    lascia();
    dialogs.verify();
    EXPECT_EQ(importo->text(), "12,5x");
    importo->clear();
    lascia();
    EXPECT_EQ(importo->text(), "");

    // The document count takes digits and the comma.
    QLineEdit* documenti = c<QLineEdit>("txtNumDocVid");
    documenti->clear();
    QTest::keyClicks(documenti, "12,");
    EXPECT_EQ(documenti->text(), "12,");
    dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    QTest::keyClicks(documenti, "a");
    dialogs.verify();
    EXPECT_EQ(documenti->text(), "12,");
}

// On the sample program folder's dossier, as it is.
TEST_F(RendiconTest, TheAuditorMenuShowsTheWindowOnTheExclusiveConnection) {
    dossier = kl::test::FixtureDossier::sample();
    build();
    RegistraFinestreRiconosciuto();
    Riconosciuto& menu = Riconosciuto::instance();
    menu.showModeless();
    ASSERT_TRUE(menu.control("cmdRiconQQPP")->isEnabled());
    bool aperta = false;
    bool esclusiva = false;
    QStringList griglia;
    // Once the window is up with its first activity, it is read and closed.
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [&, passo] {
        if (!Rendicon::isLoaded() || Rendicon::instance().ModoMaschera.isEmpty()) {
            QTimer::singleShot(0, *passo);
            return;
        }
        aperta = true;
        esclusiva = g_cnVX7310 && g_cnVX7310->options().exclusive;
        griglia = progressiviGriglia();
        Rendicon::instance().unload();
    };
    QTimer::singleShot(0, *passo);
    menu.control<QPushButton>("cmdRiconQQPP")->click();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(esclusiva);
    EXPECT_EQ(griglia, (QStringList{"000001", "000003", "000002"})) << "the paid shares of the first course";
    EXPECT_EQ(g_cnVX7310, nullptr) << "the menu closes the connection after the window";
}

TEST_F(RendiconTest, OpeningAShareSwitchesToEditingAndCancellingBack) {
    build();
    Rendicon& w = apri();
    apriQuota("000002");
    EXPECT_FALSE(c("FrImportoRiconosciuto")->isHidden());
    EXPECT_EQ(w.CodGiustificativoCorrente, 3);
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000002");
    EXPECT_EQ(w.ModoMaschera, "Modifica");
    for (const char* spento : {"Cmd_Modifica", "Picture2", "Picture3", "CmdEsci"})
        EXPECT_FALSE(c(spento)->isEnabled()) << spento;
    for (const char* acceso : {"Cmd_Salva", "cmd_Annulla", "txt_QuotaRiconosciuta"})
        EXPECT_TRUE(c(acceso)->isEnabled()) << acceso;
    EXPECT_TRUE(c("txtNumDocVid")->isHidden()) << "not a CIF item";
    EXPECT_FALSE(c("FrameVidim")->isHidden());

    dialogs.expectMessage("Confermi l'annullamento dell'operazione?").withTitle("Quote Parte").answer(kl::Answer::No);
    c<QPushButton>("cmd_Annulla")->click();
    dialogs.verify();
    EXPECT_FALSE(c("FrImportoRiconosciuto")->isHidden()) << "No keeps the share open";
    dialogs.expectMessage("Confermi l'annullamento dell'operazione?").answer(kl::Answer::Yes);
    c<QPushButton>("cmd_Annulla")->click();
    dialogs.verify();
    EXPECT_TRUE(c("FrImportoRiconosciuto")->isHidden());
    for (const char* acceso : {"Cmd_Modifica", "Picture2", "Picture3", "CmdEsci"})
        EXPECT_TRUE(c(acceso)->isEnabled()) << acceso;
    EXPECT_FALSE(c("Cmd_Salva")->isEnabled());
    EXPECT_EQ(quota(3), "600 Null S") << "nothing written";
}

// As with a grid bound to its list, the first row is current until the
// user chooses another: "Visualizza/Modifica " opens it without a click.
TEST_F(RendiconTest, TheGridComesUpOnItsFirstRow) {
    build();
    Rendicon& w = apri();
    ASSERT_EQ(progressiviGriglia().value(0), "000001");
    c<QPushButton>("Cmd_Modifica")->click();
    EXPECT_FALSE(c("FrImportoRiconosciuto")->isHidden());
    EXPECT_EQ(w.CodGiustificativoCorrente, 1);
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000001");
    dialogs.expectMessage("Confermi l'annullamento dell'operazione?").answer(kl::Answer::Yes);
    c<QPushButton>("cmd_Annulla")->click();
    dialogs.verify();

    // A new choice of item reloads the grid on its first row as well.
    scegli("CmbVocediSpesa", kVoceB);
    scegli("cmbSottoVocediSpesa", "2 - Tutoraggio");
    ASSERT_EQ(progressiviGriglia(), QStringList{"000002"});
    c<QPushButton>("cmd_ritorna")->click();
    EXPECT_EQ(w.CodGiustificativoCorrente, 3);
    c<QPushButton>("Cmd_Modifica")->click();
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000002");
}

// A reload that keeps the current quote share among its rows comes up on
// that share's row.
TEST_F(RendiconTest, TheGridComesUpOnTheCurrentShareWhenListed) {
    dossier.findReceipts("ElencoGiustif", "ProgrGiustificativo", kGiustifNotaCredito)
        ->set("PartnerCodFiscale", kPartner);
    build();
    Rendicon& w = apri();
    apriQuota(kGiustifNotaCredito);
    const qint32 notaCredito = w.CodGiustificativoCorrente;
    dialogs.expectMessage("Confermi l'annullamento dell'operazione?").answer(kl::Answer::Yes);
    c<QPushButton>("cmd_Annulla")->click();
    dialogs.verify();

    scegli("cmbPartner", kPartner + QStringLiteral(" - Partner Uno"));
    ASSERT_EQ(progressiviGriglia(), (QStringList{"000001", "000003"}));
    c<QPushButton>("Cmd_Modifica")->click();
    EXPECT_EQ(w.CodGiustificativoCorrente, notaCredito);
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000003");
}

TEST_F(RendiconTest, TheSaveChecksTheAmountsAndWritesTheThreeColumns) {
    build();
    Rendicon& w = apri();
    const QString verifica = QStringLiteral("Verifica dati");
    sqlReceipts("UPDATE GiustifCorsi SET QPdelegata = 'S' WHERE CodGiustificativo = 1");

    apriQuota("000001");  // teaching, 2000 on a non-delegable item, marked delegated
    dialogs.expectMessage("Attenzione manca l'importo della quota parte .").withTitle(verifica);
    salva("");
    dialogs.expectMessage("Attenzione l'importo riconosciuto non puo' superare quello della quota parte .")
        .withTitle(verifica);
    salva("2.000,01");
    dialogs.expectMessage("Il numero di documenti vidimati deve essere un numero intero da 0 a 32767.")
        .withTitle(verifica);
    salva("1.500,50", "70000");
    dialogs.verify();
    EXPECT_EQ(quota(1), "2000 Null S") << "nothing written while refused";
    EXPECT_FALSE(c("FrImportoRiconosciuto")->isHidden());

    salva("1.500,50", "12");
    EXPECT_EQ(quota(1), "1500,5 Null N") << "annuality 9999 keeps no count; the item is not delegable";
    EXPECT_TRUE(c("FrImportoRiconosciuto")->isHidden());
    EXPECT_EQ(w.ModoMaschera, "Navigazione");
    EXPECT_TRUE(c("Cmd_Modifica")->isEnabled());
    EXPECT_EQ(testo("txtImpRicAttivita"), "2.300,50");
    EXPECT_EQ(c<QTableView>("GridRiepilogo")->currentIndex().row(), 0) << "the grid on the saved share";

    // The delegable tutoring share, saved at its whole amount.
    apriQuota("000002");
    c<QCheckBox>("ChkQPdelegata")->setChecked(false);
    salva("600,00");
    EXPECT_EQ(quota(3), "600 Null N");
    apriQuota("000002");
    c<QCheckBox>("ChkQPdelegata")->setChecked(true);
    sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1001");
    dialogs.expectMessage(
        "Il corso selezionato è già stato gestito nella sezione RICONOSCIUTO.\r\nSe le modifiche "
        "apportate non dovessero risultare coerenti con gli importi già inseriti,\r\nnon sarà "
        "possibile procedere alla stampa del modello R1.");
    salva("0");
    dialogs.verify();
    EXPECT_EQ(quota(3), "0 Null S") << "saved after the warning";
}

TEST_F(RendiconTest, AShareChangedMeanwhileIsToldAndTheWindowCloses) {
    build();
    apri();
    apriQuota("000002");
    dialogs.expectMessage(
        "Si è verificato un errore in fase di salvataggio.\r\nIl record in oggetto è stato "
        "modificato da un altro utente.\r\nPrendere visione delle variazioni.");
    {
        // The row changes between the save's read and its update.
        kl::db::StatementFailure conflitto(QStringLiteral(" IS ?"), 0, kl::dberr::RowChangedSinceRead);
        salva("100");
    }
    dialogs.verify();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Rendicon::isLoaded());
    EXPECT_EQ(quota(3), "600 Null S") << "nothing written";
}

TEST_F(RendiconTest, AShareChangedThroughAnotherHandleWhileOpenIsNotOverwritten) {
    build();
    apri();
    apriQuota("000002");
    // Another handle of the same process: the exclusive hold counts per
    // process, so it may write meanwhile.
    const auto altro = kl::Database::open(g_PathMdbVX7310, kl::OpenOptions::sharedWith(program.receiptsPassword()));
    altro->execute("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 555 WHERE CodGiustificativo = 3", kl::FailOnError);
    dialogs.expectMessage(
        "Si è verificato un errore in fase di salvataggio.\r\nIl record in oggetto è stato "
        "modificato da un altro utente.\r\nPrendere visione delle variazioni.");
    salva("100");
    dialogs.verify();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Rendicon::isLoaded());
    EXPECT_EQ(quota(3), "555 Null S") << "the other change stays";
}

TEST_F(RendiconTest, TheFlatRateCifShareCanBeViewedButNotSaved) {
    dossier.findReceipts("ElencoGiustif", "ProgrGiustificativo", kGiustifCif)
        ->set("TipoGiustif", 1)
        .set("ImportoTotale", 0)
        .set("CostoIndirettoFunzionamento", "S");
    build();
    apri();
    dialogs
        .expectMessage(
            "La quota parte selezionata è relativa ai costi indiretti di funzionamento gestiti in modalità "
            "'a FORFAIT'.\r\nL'importo riconosciuto viene calcolato in modo automatico e non è modificabile.")
        .withTitle("Quota parte CIF a Forfait");
    apriQuota("000000");
    dialogs.verify();
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000000");
    EXPECT_FALSE(c("txt_QuotaRiconosciuta")->isEnabled());
    EXPECT_FALSE(c("Cmd_Salva")->isEnabled());
    EXPECT_FALSE(c("txtNumDocVid")->isHidden()) << "the CIF item's count";
    EXPECT_TRUE(c("FrameVidim")->isHidden());
    c<QPushButton>("cmd_Annulla")->click();  // nothing to confirm
    EXPECT_TRUE(c("FrImportoRiconosciuto")->isHidden());
}

TEST_F(RendiconTest, AReadOnlyDossierOpensSharesWithoutSaving) {
    build();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    dialogs.expectMessageContaining("mod. R/1 in definitivo.");
    apri();
    apriQuota("000002");
    EXPECT_FALSE(c("Cmd_Salva")->isEnabled());
    c<QPushButton>("cmd_Annulla")->click();
    EXPECT_TRUE(c("FrImportoRiconosciuto")->isHidden());
}

TEST_F(RendiconTest, EditingNeedsAShareAndReturnFindsTheGridsShare) {
    dossier.addReceipts("CorsiPartner")
        .set("IdAttivita", kCorso)
        .set("CodFiscale", "PRTNR00000000002")
        .set("Denominazione", "Partner Due");
    build();
    Rendicon& w = apri();
    // Return: the lists come to the item and sub-item of the chosen share.
    c<QTableView>("GridRiepilogo")->selectRow(progressiviGriglia().indexOf("000002"));
    c<QPushButton>("cmd_ritorna")->click();
    EXPECT_EQ(c<QComboBox>("CmbVocediSpesa")->currentText(), kVoceB);
    EXPECT_EQ(c<QComboBox>("cmbSottoVocediSpesa")->currentText(), "2 - Tutoraggio");
    EXPECT_EQ(w.CodGiustificativoCorrente, 3);
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000002");

    scegli("CmbVocediSpesa", kVistaTutte);
    c<QTableView>("GridRiepilogo")->selectRow(0);
    sqlReceipts("DELETE FROM VociSpesa WHERE CodVoceSpesa = 'b'");
    dialogs
        .expectMessage(
            "ATTENZIONE: Codice Voce di Spesa non trovato. Contattare il servizio di assistenza V.M.T., "
            "riportando questo messaggio.")
        .withTitle("Ritorna");
    c<QPushButton>("cmd_ritorna")->click();
    dialogs.verify();
    EXPECT_EQ(c<QComboBox>("CmbVocediSpesa")->currentIndex(), 0);

    // A partner without shares leaves nothing to open.
    scegli("cmbPartner", "PRTNR00000000002 - Partner Due");
    dialogs.expectMessage("Attenzione: nessuna quota parte da modificare.").withTitle("Modifica Quota Parte");
    c<QPushButton>("Cmd_Modifica")->click();
    dialogs.verify();
    EXPECT_TRUE(c("FrImportoRiconosciuto")->isHidden());
}

// DocumentoVidimato of the receipts of operator A 417, in progressive order.
QString vidimati() {
    QStringList righe;
    const auto rs = g_cnVX7310->openRecordset(
        "SELECT ProgrGiustificativo FROM ElencoGiustif WHERE GrupOpe = 'A' AND Operatore = 417 AND "
        "DocumentoVidimato = True ORDER BY ProgrGiustificativo",
        kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) righe << rs->field(0).stringValue();
    return righe.join(' ');
}

TEST_F(RendiconTest, AReceiptIsStampedAndUnstampedByItsFullLink) {
    // Another operator's receipt with the same progressive.
    dossier.addReceipts("ElencoGiustif")
        .set("GrupOpe", "B")
        .set("Operatore", 900)
        .set("ProgrGiustificativo", kGiustifTutor)
        .set("AnnualitaCif", kAnnualitaNormale)
        .set("DocumentoVidimato", false);
    build();
    apri();
    apriQuota("000002");
    dialogs.expectMessage("Vidimazione del Giustificativo registrata.");
    c<QPushButton>("CmdVidima")->click();
    dialogs.verify();
    EXPECT_TRUE(c<QCheckBox>("ChkVidimato")->isChecked());
    EXPECT_EQ(vidimati(), "000002");
    EXPECT_EQ(quota(3), "600 Null S");
    const auto altro = g_cnVX7310->openRecordset("SELECT DocumentoVidimato FROM ElencoGiustif WHERE GrupOpe = 'B'",
                                                 kl::RecordsetType::Snapshot);
    EXPECT_FALSE(altro->field(0).boolValue()) << "another operator's receipt stays unstamped";
    c<QPushButton>("CmdVidima")->click();  // stamped already: nothing, no message
    c<QPushButton>("CmdNotVidima")->click();
    EXPECT_FALSE(c<QCheckBox>("ChkVidimato")->isChecked());
    EXPECT_EQ(vidimati(), "");
}

TEST_F(RendiconTest, StampAllStampsTheReceiptsOfTheViewsShares) {
    build();
    apri();
    const struct {
        QString voce, sottoVoce, vidimati;
    } casi[] = {
        {kVistaTutte, "", "000000 000001 000002 000003 000005"},  // unpaid and CIF receipts too
        {kVoceB, "2 - Tutoraggio", "000002"},
        {kVistaDelegate, "", "000002"},
        {kVistaDelegabili, "", "000002"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.voce.toStdString());
        sqlReceipts("UPDATE ElencoGiustif SET DocumentoVidimato = False");
        scegli("CmbVocediSpesa", k.voce);
        if (!k.sottoVoce.isEmpty()) scegli("cmbSottoVocediSpesa", k.sottoVoce);
        dialogs.expectMessage("Verranno vidimati tutti i giustificativi presenti nella griglia.")
            .withTitle("Vidimazione")
            .answer(kl::Answer::No);
        c<QPushButton>("cmdVidimaAll")->click();
        EXPECT_EQ(vidimati(), "");
        dialogs.expectMessage("Verranno vidimati tutti i giustificativi presenti nella griglia.")
            .answer(kl::Answer::Yes);
        c<QPushButton>("cmdVidimaAll")->click();
        dialogs.verify();
        EXPECT_EQ(vidimati(), k.vidimati);
    }
}

TEST_F(RendiconTest, TheCompletenessCheckTellsEachMissingPart) {
    build();
    apri();
    sqlReceipts("UPDATE GiustifCorsi SET TotDocumentiCif = Null WHERE ProgrGiustificativo = '000000'");
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = Null WHERE CodGiustificativo = 2");
    dialogs.expectMessage("Non tutti i giustificativi collegati alla pratica risultano vidimati.");
    dialogs.expectMessage(
        "Esistono quote parte legate alla pratica per le quali non è stato indicato l'importo riconosciuto.");
    dialogs.expectMessage(
        "Sulla pratica esistono quote parte di tipo CIF per le quali non è stato indicato il numero di documenti "
        "CIF.");
    dialogs.expectMessage("Non sarà possibile procedere alla trasmissione del mod. R1.")
        .withTitle("Gestione riconosciuto quote parte NON COMPLETA");
    c<QPushButton>("CmdCTRLcompil")->click();
    dialogs.verify();

    // Only the CIF receipt unstamped, every amount and count given.
    sqlReceipts("UPDATE ElencoGiustif SET DocumentoVidimato = True WHERE ProgrGiustificativo <> '000000'");
    sqlReceipts("UPDATE GiustifCorsi SET TotDocumentiCif = 3, RiconosciutoQuotaParte = 0");
    dialogs
        .expectMessage(
            "La compilazione di questa sezione è completa.\r\nNOTA: i controlli sulle percentuali di "
            "Realizzazione, Delega e CIF \r\nvengono ora  effettuati nella sezione 'Dati Riconosciuto "
            "Certificato'.")
        .withTitle("Gestione riconosciuto quote parte COMPLETA");
    c<QPushButton>("CmdCTRLcompil")->click();
    dialogs.verify();
}

TEST_F(RendiconTest, ZeroingTouchesOnlyThisDossiersSharesOfTheReceipt) {
    // The receipt's share on another dossier, not transmitted: the zeroing
    // stays available (on a transmitted one it is disabled, see above).
    dossier.addReceipts("Corsi").set("IdAttivita", 2002).set("TipoAttivita", "C").set("NumPratica", "2009/7777");
    dossier.addQuoteShare(kGiustifDocenza, kAnnualitaNormale, 2002, "b", 1, 300, 10).set("RiconosciutoQuotaParte", 300);
    build();
    apri();
    apriQuota("000001");
    ASSERT_TRUE(c("CmdAzzera")->isEnabled());
    const QString conferma = QStringLiteral(
        "Confermando l'operazione tutti gli importi riconosciuti delle quote parte del giustificativo (su questa "
        "pratica) verranno posti uguali a zero. Proseguire?");
    dialogs.expectMessage(conferma).withTitle("Azzeramento Importi Riconosciuti.").answer(kl::Answer::No);
    c<QPushButton>("CmdAzzera")->click();
    dialogs.verify();
    EXPECT_EQ(quota(1), "2000 Null N");
    dialogs.expectMessage(conferma).answer(kl::Answer::Yes);
    dialogs.expectMessage("Azzeramento effettuato.");
    c<QPushButton>("CmdAzzera")->click();
    dialogs.verify();
    EXPECT_EQ(quota(1), "0 Null N");
    EXPECT_EQ(quota(2), "0 Null N") << "the merged course of the same dossier";
    const auto altra =
        g_cnVX7310->openRecordset("SELECT RiconosciutoQuotaParte FROM GiustifCorsi WHERE IdAttivita = 2002",
                                  kl::RecordsetType::Snapshot);
    EXPECT_DOUBLE_EQ(altra->field(0).numberValue(), 300) << "the other dossier's share";
    EXPECT_EQ(testo("txtProgrGiustificativo"), "000001") << "the same receipt stays current";
    EXPECT_EQ(testo("txt_QuotaRiconosciuta"), "0,00");
}

TEST_F(RendiconTest, TheExitWarnsWhereIncomeAndCifPassTheRest) {
    build();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    apri();
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 3000 WHERE ProgrGiustificativo = '000000'");
    dialogs
        .expectMessage(
            "Per le seguenti attività la sommatoria degli importi riconosciuti \r\ndelle quote parte "
            "relative al Reddito Allievi, sommata alla quota parte relativa ai \r\nCosti Indiretti di "
            "Funzionamento, supera la sommatoria degli importi riconosciuti \r\ndelle restanti quote "
            "parte \r\n\r\n     RedditoAllieviRiconosciuto + CostiIndirettiRiconosciuti = somma > "
            "RestanteImportoRiconosciuto \r\n\r\nCorso 1001:  0 + 3000 = 3000 > 2700\r\n\r\nSe questa "
            "situazione non verrà corretta non sarà possibile compilare \r\nla sezione Riconosciuto.")
        .withTitle("Verifica importi riconosciuti Quote Parte");
    c<QPushButton>("CmdEsci")->click();
    dialogs.verify();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Rendicon::isLoaded());

    // Within the rule, or under a directive without client companies: it
    // just closes.
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 2700 WHERE ProgrGiustificativo = '000000'");
    apri();
    c<QPushButton>("CmdEsci")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Rendicon::isLoaded());
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 3000 WHERE ProgrGiustificativo = '000000'");
    apri();
    c<QPushButton>("CmdEsci")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Rendicon::isLoaded());
}

TEST_F(RendiconTest, TheSummaryShowsTheThreeRecognisedPercentages) {
    build();
    apri();
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, 1, "
        "10000)");
    const QString titolo = QStringLiteral("Riepilogo Percentuali importi Riconosciuti");
    dialogs
        .expectMessage(
            "Per l'attività selezionata, \r\nl'importo totale riconosciuto ( nella sezione Dati "
            "Riconosciuto Certificato )\r\nè pari ad euro: 10000\r\n\r\n"
            "Tot. spese relative a delega:             600 euro   pari al 6 %\r\n"
            "Tot. costi indiretti:                            0 euro   pari al 0 % \r\n"
            "Tot. spese di realizzazione:             2500 euro   pari al 25 %\r\n")
        .withTitle(titolo)
        .withIcon(kl::Icon::None);
    c<QPushButton>("cmd_TotQQPPdelegate")->click();
    dialogs.verify();

    // Indirect costs the whole total under the flat rate: "n.d.".
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 10000 WHERE ProgrGiustificativo = '000000'");
    dialogs.expectMessageContaining("Tot. costi indiretti:                        10000 euro   pari al n.d. % ");
    c<QPushButton>("cmd_TotQQPPdelegate")->click();
    dialogs.verify();

    // Without a total every percentage is 0.
    sql("DELETE * FROM Riconosciuti");
    dialogs.expectMessageContaining(
        "è pari ad euro: 0\r\n\r\nTot. spese relative a delega:             600 euro   "
        "pari al 0 %");
    c<QPushButton>("cmd_TotQQPPdelegate")->click();
    dialogs.verify();
}

// "Aggiorna  NON-ammissibili" up to the download: refused on a transmitted
// dossier, nothing on No, and with another station connected the probe's
// refusal, after which the window works on its connection again, shared.
TEST_F(RendiconTest, TheVerdictsCommandAsksAndGivesTheWindowItsConnectionBack) {
    build();
    Rendicon& w = apri();
    const QStringList griglia = progressiviGriglia();
    ASSERT_FALSE(griglia.isEmpty());
    ASSERT_TRUE(c<QPushButton>("CmdAmmissibili")->isEnabled());
    const auto connessione = g_cnVX7310;

    g_RendicontoTrasmesso = true;
    dialogs.expectMessage("E' già stata effettuata la stampa del modello R1. La funzionalità non è disponibile.")
        .withTitle("Funzione non attivabile")
        .withIcon(kl::Icon::Information);
    c<QPushButton>("CmdAmmissibili")->click();
    dialogs.verify();
    g_RendicontoTrasmesso = false;

    dialogs
        .expectMessage(
            "Confermando l'operazione verrà effettuato lo scarico dei dati di ammissibilità dei "
            "giustificativi.\r\nProcedere con lo scarico?\r\n(Nessuna altra postazione di VX7310 deve "
            "essere connessa).")
        .withTitle("Conferma scarico dati giustificativi")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    c<QPushButton>("CmdAmmissibili")->click();
    dialogs.verify();
    EXPECT_EQ(g_cnVX7310, connessione) << "nothing closed or opened";

    {
        kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
        dialogs.expectMessageContaining("Conferma").answer(kl::Answer::Yes);
        dialogs.expectMessageContaining("altri utenti sono connessi").withTitle("VX7310 - Elaborazione Dati.");
        c<QPushButton>("CmdAmmissibili")->click();
        dialogs.verify();
    }
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_FALSE(g_cnVX7310->options().exclusive);
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_EQ(progressiviGriglia(), griglia) << "the lists read again on the new connection";
    EXPECT_TRUE(w.quoteParte() == nullptr || w.quoteParte()->isOpen());
}

// "Stampa bozza sez.5C": the drafts of the chosen activity and the
// summary on the printer, the receipts database held meanwhile and the
// window's connection shared again afterwards; a refused hold prints
// nothing and gives the connection back too.
TEST_F(RendiconTest, TheDraftCommandPrintsTheChosenActivityAndGivesTheConnectionBack) {
    build();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    auto stampante = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter installata(stampante);
    QStringList eseguiti;
    const auto prima = kl::report::setReportRunWatcher([&](const kl::report::ReportRequest& r) {
        eseguiti << QFileInfo(r.reportFile).completeBaseName() + ": " + r.selectionFormula;
    });
    g_VociSpesaValide = "vwxyz";
    Rendicon& w = apri();
    (void)w;
    ASSERT_EQ(g_IdAttivita, kCorso);
    const QString domanda =
        "Effettuare la stampa per l'attività selezionata? Per poter effettuare la stampa nessuna "
        "postazione di VX7310 deve essere connessa.";

    dialogs.expectMessage(domanda).withTitle("Bozza SEZ. 5C").answer(kl::Answer::No);
    c<QPushButton>("CmdStBozza5C")->click();
    dialogs.verify();
    EXPECT_TRUE(eseguiti.isEmpty());

    {
        kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
        dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
        dialogs.expectMessageContaining("altri utenti sono connessi");
        c<QPushButton>("CmdStBozza5C")->click();
        dialogs.verify();
        EXPECT_TRUE(eseguiti.isEmpty());
        ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
        EXPECT_FALSE(g_cnVX7310->options().exclusive);
    }

    const QStringList griglia = progressiviGriglia();
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    c<QPushButton>("CmdStBozza5C")->click();
    dialogs.verify();
    kl::report::setReportRunWatcher(prima);
    g_VociSpesaValide.clear();
    EXPECT_EQ(eseguiti.size(), 2) << eseguiti.join("\n").toStdString();
    EXPECT_TRUE(
        eseguiti.contains("StampaSez5Cbozza: {QryRiepilogo.IdAttivita} = 1001 AND "
                          "{QryRiepilogo.PartnerCodFiscale} = '' AND NOT IsNull({QryRiepilogo.DataQuietanza})"));
    EXPECT_FALSE(stampante->endedJobs().empty());
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_FALSE(g_cnVX7310->options().exclusive);
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_EQ(progressiviGriglia(), griglia);
}

// The drafts into a PDF file: the file is written whole when they end, not
// at the quote shares' closing box; a file that cannot be written is told
// as the printer's error after their boxes, and the window's lists are read
// again all the same.
TEST_F(RendiconTest, TheDraftsFileIsWrittenWhenTheyEndOrItsErrorIsTold) {
    build();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    g_VociSpesaValide = "vwxyz";
    apri();
    const QString pdf = QDir(program.folder()).filePath("bozza.pdf");
    {
        kl::ScopedPrinter file(std::make_shared<kl::PdfPrintDevice>(pdf));
        bool scritto = false;
        bool interoAllaFine = false;
        dialogs.expectMessageContaining("Effettuare la stampa").answer(kl::Answer::Yes);
        // The drafts' boxes name no file, not yet written; the file is named
        // once it is there whole.
        dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte").andDo([&] {
            QFile f(pdf);
            scritto = f.open(QIODevice::ReadOnly) && f.readAll().trimmed().endsWith("%%EOF");
        });
        dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
        dialogs.expectMessage(kl::test::printedInto(pdf)).withTitle("Bozza SEZ. 5C").andDo([&] {
            QFile f(pdf);
            interoAllaFine = f.open(QIODevice::ReadOnly) && f.readAll().trimmed().endsWith("%%EOF");
        });
        c<QPushButton>("CmdStBozza5C")->click();
        dialogs.verify();
        EXPECT_FALSE(scritto) << "written at the end only";
        EXPECT_TRUE(interoAllaFine);
        QFile f(pdf);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll().trimmed().endsWith("%%EOF"));
    }
    QFile::remove(pdf);
    const QStringList griglia = progressiviGriglia();
    kl::ScopedPrinter file(std::make_shared<kl::test::UnwritablePdf>(pdf));
    dialogs.expectMessageContaining("Effettuare la stampa").answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    dialogs.expectMessage("482 - Errore della stampante: impossibile scrivere " + QDir::toNativeSeparators(pdf) +
                          ": al suo posto c'è una cartella. Ripetere la stampa e scegliere un altro file.");
    c<QPushButton>("CmdStBozza5C")->click();
    dialogs.verify();
    g_VociSpesaValide.clear();
    EXPECT_EQ(progressiviGriglia(), griglia);
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
}

// The window has no printer set-up of its own: after a file that could not
// be written, its next print asks for its file (proposing the print's own
// name beside the failed one) and prints into the one chosen.
TEST_F(RendiconTest, AfterAFileThatFailedTheNextDraftAsksForItsFile) {
    build();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    g_VociSpesaValide = "vwxyz";
    apri();
    const QString fallito = QDir(program.folder()).filePath("bozza.pdf");
    kl::ScopedPrinter file(std::make_shared<kl::test::UnwritablePdf>(fallito));
    dialogs.expectMessageContaining("Effettuare la stampa").answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    dialogs.expectMessageContaining("482 - Errore della stampante: impossibile scrivere");
    c<QPushButton>("CmdStBozza5C")->click();
    dialogs.verify();

    const QString scelto = QDir(program.folder()).filePath("bozza scelta.pdf");
    dialogs.expectMessageContaining("Effettuare la stampa").answer(kl::Answer::Yes);
    dialogs.expectPrinter().answer(scelto);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    dialogs.expectMessage(kl::test::printedInto(scelto)).withTitle("Bozza SEZ. 5C");
    c<QPushButton>("CmdStBozza5C")->click();
    dialogs.verify();
    g_VociSpesaValide.clear();
    QStringList proposti;
    for (const auto& r : dialogs.shown())
        if (r.kind == ScriptedDialogs::Kind::Printer) proposti << r.defaultText;
    EXPECT_EQ(proposti, QStringList{QDir(program.folder()).filePath("Bozza Sez. 5C.pdf")});
    QFile stampato(scelto);
    ASSERT_TRUE(stampato.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stampato.readAll().trimmed().endsWith("%%EOF"));
}

// A file that cannot even be opened fails the first draft: that failure is
// told once, with no closing message of the drafts and no summary that
// would fail on it again.
TEST_F(RendiconTest, ADraftFileThatCannotBeOpenedIsToldOnce) {
    build();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    g_VociSpesaValide = "vwxyz";
    apri();
    const QString manca = QDir(program.folder()).filePath("manca");
    const QString pdf = QDir(manca).filePath("bozza.pdf");
    kl::ScopedPrinter file(std::make_shared<kl::PdfPrintDevice>(pdf));
    QStringList eseguiti;
    const auto prima = kl::report::setReportRunWatcher(
        [&](const kl::report::ReportRequest& r) { eseguiti << QFileInfo(r.reportFile).completeBaseName(); });
    dialogs.expectMessageContaining("Effettuare la stampa").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Errore della stampante: impossibile scrivere " + QDir::toNativeSeparators(pdf) +
                                    ": la cartella " + QDir::toNativeSeparators(manca) + " non esiste");
    c<QPushButton>("CmdStBozza5C")->click();
    kl::report::setReportRunWatcher(prima);
    dialogs.verify();
    g_VociSpesaValide.clear();
    EXPECT_EQ(eseguiti, QStringList{"StampaSez5Cbozza"});
    ASSERT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
}

// The user's closing of the window while the drafts print (the print gives
// the message loop turns) waits for the print: the window stays, with its
// report control, until the command has ended.
TEST_F(RendiconTest, TheWindowStaysWhileTheDraftsPrint) {
    build();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    auto stampante = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter installata(stampante);
    const QPointer<Rendicon> p(&apri());
    bool chiusa = false;
    const auto prima = kl::report::setReportRunWatcher([&](const kl::report::ReportRequest&) {
        if (chiusa) return;
        chiusa = true;
        QTimer::singleShot(0, [p] {
            if (p) p->close();
        });
    });
    g_VociSpesaValide = "vwxyz";
    dialogs.expectMessageContaining("Effettuare la stampa").answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    p->control<QPushButton>("CmdStBozza5C")->click();
    kl::report::setReportRunWatcher(prima);
    g_VociSpesaValide.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.verify();
    EXPECT_TRUE(chiusa);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->isUnloaded());
    EXPECT_FALSE(stampante->endedJobs().empty());
    p->close();
    EXPECT_TRUE(p->isUnloaded()) << "closed once the print is over";
}

TEST_F(RendiconTest, TheParentCourseOpensForAnIntervention) {
    build();
    apri();
    scegli("cmbCorsi", "I - 2 - 2009 - 0 - Sostegno allievi disabili - Operatore della ristorazione");
    bool aperta = false;
    kl::test::allApertura<CorsoPadre>(aperta);
    c<QPushButton>("cmdCorsoPadre")->click();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(g_IdCorsoPadre, kCorso);
}

}  // namespace
