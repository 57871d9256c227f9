#include "startchecks/UpgradeDossierChecks.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace {

QString elencoPraticheUpgrade(const QString& condizione, const QString& origine = QStringLiteral("Corsi")) {
    QString elenco;
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT DISTINCT Corsi.NumPratica FROM ") + origine + QStringLiteral(" WHERE ") +
                       condizione + QStringLiteral(" ORDER BY Corsi.NumPratica"));
    for (; !rs->eof(); rs->moveNext()) elenco += CampoInStringa(rs->field(0), QStringLiteral("str")) + kACapo;
    return elenco;
}

// The code of item 35.6; a Null code fails the reading as a missing row does.
int codiceConteggio356() {
    const kl::Variant codice =
        primoValore(QStringLiteral(
                        "SELECT Cod_Conteggio FROM Centri_di_Costo_Spese WHERE Cod_Gruppo = 35 AND Cod_Spesa = 6"),
                    QStringLiteral("Cod_Conteggio"));
    if (codice.isNull()) throw kl::AppError(kl::err::InvalidUseOfNull, QStringLiteral("Uso non valido di Null"));
    return kl::CInt(codice);
}

}  // namespace

QString ElencoPraticheCertificate3_2006() {
    return elencoPraticheUpgrade(
        QStringLiteral("Corsi.CodDiret = 3 AND Corsi.AnnGest = '2006' AND "
                       "Corsi.RendicontoTrasmesso = False AND Corsi.Certificato = 'S'"));
}

QString ElencoPraticheContrPrivato14() {
    return elencoPraticheUpgrade(QStringLiteral(
                                     "Corsi.ConteggioContrPrivato = 14 AND Corsi_Spese_Approvate.Cod_Gruppo = 17 AND "
                                     "Corsi_Spese_Approvate.Cod_Spesa = 1"),
                                 QStringLiteral("Corsi INNER JOIN Corsi_Spese_Approvate ON Corsi.IdAttivita = "
                                                "Corsi_Spese_Approvate.IdAttivita"));
}

QString ElencoPraticheDurataZero33_2009() {
    return elencoPraticheUpgrade(
        QStringLiteral("Corsi.CodDiret = 33 AND Corsi.AnnGest = '2009' AND Corsi.DurataAnnOre = 0"));
}

QString verificaIPS() {
    return elencoPraticheUpgrade(QStringLiteral("Corsi.CodDiret = 60 AND Corsi.CodiceAzione IS NULL"));
}

void AnnullaCertificazione3_2006() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Corsi SET Certificato = '', RiconVA = Null WHERE CodDiret = 3 AND AnnGest = "
                                "'2006' AND RendicontoTrasmesso = False"),
                 kl::FailOnError);
}

void VerificaCodiceConteggio_Spesa35_6() {
    bool aggiornato = false;
    try {
        aggiornato = codiceConteggio356() != 99;
    } catch (const kl::AppError&) {
        aggiornato = false;
    }
    if (aggiornato) return;
    kl::MsgBox(righeMessaggio({QStringLiteral("La tabella realtiva ai 'Centri di Costo' non è aggiornata."),
                               QStringLiteral("Il codice conteggio della spesa 35.6 non è aggiornato."),
                               QStringLiteral("Occorre eseguire l'aggiornamento delle tabelle di decodifica."),
                               QStringLiteral("La funzione è accessibile dal menù principale.")}),
               kl::vbInformation, QStringLiteral("Controllo dati spesa 35.6"));
}
