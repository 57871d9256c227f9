#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/windows/RevSele.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace rev_sele_test {

class RevSeleTest : public StartupFixture {
protected:
    ~RevSeleTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_RendicontoTrasmesso = false;
    }
    void revisore(const QString& id, const QString& cognome, const QString& societa) {
        sql(QStringLiteral("INSERT INTO RevisoreAnagrafica (IdRevisore, CodiceFiscale, Nome, Cognome, Societa, "
                           "Indirizzo, Cod_Comune, Cap, Prefisso_Tel, Numero_Tel, Num_DM_Iscrizione, "
                           "Data_DM_Iscrizione, Num_Pubbli_Iscrizione, Data_Pubbli_Iscrizione) VALUES ('%1', "
                           "'BNCLCU70A01L219X', 'LUCA', '%2', %3, 'VIA PO 1', '001272', '10122', '011', '123456', "
                           "'DM 1', #03/05/2004#, 'GU 1', #04/20/2004#)")
                .arg(id, cognome, societa.isNull() ? QStringLiteral("Null") : "'" + societa + "'"));
    }
    // The dossier's row naming `id`, and a row of another operator with the
    // same dossier number.
    void prepara(const QString& id) {
        build();
        sql("DELETE FROM Rendiconti");
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, IdRevisore) VALUES ('A', 100, "
            "'2009', '2009/1234', '00001')");
        sql(QStringLiteral("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, IdRevisore) VALUES "
                           "('A', 417, '2009', '2009/1234', %1)")
                .arg(id.isNull() ? QStringLiteral("Null") : "'" + id + "'"));
        revisore("00001", "ROSSI", "STUDIO ROSSI");
        revisore("00002", "BIANCHI", QString());
    }
    RevSele& apri() {
        RevSele& w = RevSele::instance();
        w.showModeless();
        QCoreApplication::processEvents();
        return w;
    }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return RevSele::instance().control<T>(QString::fromUtf8(nome));
    }
    static QString t(const char* nome) {
        if (auto* e = qobject_cast<QLineEdit*>(c(nome))) return e->text();
        return c<QLabel>(nome)->text();
    }
    static QString pulsanti() { return t("cmdSele2") + "/" + c<QPushButton>("cmdEsci2")->text(); }
    static QString pulsante(const char* nome) { return c<QPushButton>(nome)->text(); }
    static QTableView* griglia() { return c<QTableView>("GridRevisori"); }
    // The IdRevisore of the grid's current row.
    static QString evidenziato() {
        const QModelIndex i = griglia()->currentIndex();
        return i.isValid() ? griglia()->model()->index(i.row(), 0).data().toString() : QString();
    }
    static void evidenzia(const QString& id) {
        for (int r = 0; r < griglia()->model()->rowCount(); ++r)
            if (griglia()->model()->index(r, 0).data().toString() == id)
                griglia()->setCurrentIndex(griglia()->model()->index(r, 0));
    }
    QString assegnati() { return rows("SELECT Operatore, IdRevisore FROM Rendiconti ORDER BY Operatore").join(" "); }
};

TEST_F(RevSeleTest, ShowsTheAssignedAuditorAndChangesIt) {
    prepara("00002");
    RevSele& w = apri();
    EXPECT_EQ(w.windowTitle(), "Selezione Revisore");
    EXPECT_EQ(w.helpContext(), 30020);
    EXPECT_EQ(t("lblNumPratica"), "2009/1234");
    EXPECT_EQ(t("lblDirettiva"), "60 - 2009");
    EXPECT_EQ(t("txtCognome"), "BIANCHI");
    EXPECT_EQ(t("txtSocieta"), "");  // Null
    EXPECT_EQ(t("lblComResDes"), "TORINO");
    EXPECT_EQ(t("txtCapRes"), "10122");
    EXPECT_EQ(t("txtDataIscrGG") + t("txtDataIscrMM") + t("txtDataIscrAA"), "05032004");
    EXPECT_EQ(pulsante("cmdSele2") + "/" + pulsante("cmdEsci2"), "Seleziona/Ok");
    EXPECT_TRUE(c("Frame3")->isHidden());
    EXPECT_TRUE(c("LblMsg")->isHidden());
    EXPECT_EQ(w.height(), 6165 / 15);

    // The choice opens on the assigned auditor.
    c<QPushButton>("cmdSele2")->click();
    EXPECT_TRUE(w.InScelta());
    EXPECT_FALSE(c("Frame3")->isHidden());
    EXPECT_EQ(w.height(), 8865 / 15);
    EXPECT_EQ(pulsante("cmdSele2") + "/" + pulsante("cmdEsci2"), "Conferma/Annulla");
    EXPECT_EQ(evidenziato(), "00002");
    const QHeaderView* testata = griglia()->horizontalHeader();
    EXPECT_TRUE(griglia()->isColumnHidden(0));
    EXPECT_EQ(griglia()->model()->headerData(testata->logicalIndex(1), Qt::Horizontal).toString(), "Nome");
    EXPECT_EQ(griglia()->model()->headerData(testata->logicalIndex(2), Qt::Horizontal).toString(), "Cognome");

    // Annulla writes nothing, even after moving the highlight.
    evidenzia("00001");
    c<QPushButton>("cmdEsci2")->click();
    EXPECT_FALSE(w.InScelta());
    EXPECT_EQ(t("txtCognome"), "BIANCHI");
    EXPECT_EQ(assegnati(), "100|00001 417|00002");

    // Conferma on another auditor names him in the dossier's row only.
    c<QPushButton>("cmdSele2")->click();
    evidenzia("00001");
    c<QPushButton>("cmdSele2")->click();
    dialogs.verify();
    EXPECT_FALSE(w.InScelta());
    EXPECT_EQ(assegnati(), "100|00001 417|00001");
    EXPECT_EQ(t("txtCognome"), "ROSSI");
    EXPECT_EQ(t("txtSocieta"), "STUDIO ROSSI");
    EXPECT_EQ(pulsante("cmdSele2") + "/" + pulsante("cmdEsci2"), "Seleziona/Ok");

    // Conferma without a highlighted row.
    c<QPushButton>("cmdSele2")->click();
    griglia()->setCurrentIndex(QModelIndex());
    dialogs.expectMessage("Selezionare un revisore dalla griglia.")
        .withTitle("Seleziona Revisore")
        .withIcon(kl::Icon::Critical);
    c<QPushButton>("cmdSele2")->click();
    dialogs.verify();
    EXPECT_TRUE(w.InScelta());

    c<QPushButton>("cmdEsci2")->click();
    c<QPushButton>("cmdEsci2")->click();
    EXPECT_FALSE(RevSele::isLoaded());
}

TEST_F(RevSeleTest, NoAuditorOrAnUnknownOneShowsAsNone) {
    prepara(QString());
    for (const QString& id : {QString(), QStringLiteral("00009")}) {
        if (!id.isNull()) sql("UPDATE Rendiconti SET IdRevisore = '" + id + "' WHERE Operatore = 417");
        apri();
        EXPECT_EQ(t("txtCognome"), "") << id.toStdString();
        EXPECT_EQ(t("txtDataPubblAA"), "") << id.toStdString();
        EXPECT_EQ(pulsante("cmdEsci2"), "Esci") << id.toStdString();
        // The choice keeps the grid's own first row.
        c<QPushButton>("cmdSele2")->click();
        EXPECT_EQ(evidenziato(), "00002") << id.toStdString();
        c<QPushButton>("cmdEsci2")->click();
        EXPECT_EQ(pulsante("cmdEsci2"), "Esci");
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RevSeleTest, ATransmittedFinalReportCanOnlyBeLookedAt) {
    prepara("00001");
    g_RendicontoTrasmesso = true;
    apri();
    EXPECT_FALSE(c("LblMsg")->isHidden());
    EXPECT_EQ(t("LblMsg"), "La pratica è stata trasmessa, impossibile modificare la selezione del revisore");
    EXPECT_FALSE(c("cmdSele2")->isEnabled());
    EXPECT_EQ(pulsante("cmdEsci2"), "Ok");
}

TEST_F(RevSeleTest, AnEmptyRegisterClosesTheWindowAfterItsMessage) {
    prepara("00001");
    sql("DELETE FROM RevisoreAnagrafica");
    dialogs
        .expectMessage(
            "Nessun Revisore ancora inserito in Anagrafica Revisori. Funzione di Selezione Revisore "
            "non disponibile.")
        .withTitle("Selezione Revisore")
        .withIcon(kl::Icon::Critical);
    apri();
    QCoreApplication::processEvents();
    dialogs.verify();
    EXPECT_FALSE(RevSele::isLoaded());
    EXPECT_EQ(assegnati(), "100|00001 417|00001");
}

}  // namespace rev_sele_test
