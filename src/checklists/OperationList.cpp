#include "checklists/OperationList.h"

#include "checklists/CheckListCall.h"
#include "core/DatabaseHandles.h"
#include "core/DossierActivityPredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

QList<OperazioneElencata> OperazioniDellaPratica() {
    QList<OperazioneElencata> elenco;
    auto rs = snapshotAperto(
        g_dbKL5500,
        QStringLiteral("SELECT OperazioneNumCheckList.IdOperazione, OperazioneNumCheckList.Denominazione FROM "
                       "OperazioneNumCheckList INNER JOIN Corsi ON OperazioneNumCheckList.IdOperazione = "
                       "Corsi.IdOperazione WHERE Corsi.NumPratica = ") +
            sqlTesto(g_NumPratica) +
            QStringLiteral(" AND OperazioneNumCheckList.Periodo = 'R' AND Corsi.CausaleSoppressione IS NULL GROUP BY "
                           "OperazioneNumCheckList.IdOperazione, OperazioneNumCheckList.Denominazione ORDER BY "
                           "OperazioneNumCheckList.IdOperazione"));
    for (; !rs->eof(); rs->moveNext())
        elenco << OperazioneElencata{kl::CLng(rs->field(0)), CampoInStringa(rs->field(1), QStringLiteral("str"))};
    rs->close();
    return elenco;
}

QString VoceElencoOperazioni(const OperazioneElencata& o) {
    return QString::number(o.idOperazione) + QStringLiteral(" - ") + o.denominazione;
}

qint32 OperazioneDellaVoce(const QString& voce) {
    bool ok = false;
    const qint32 id = voce.section(QLatin1Char('-'), 0, 0).trimmed().toInt(&ok);
    return ok ? id : 0;
}

void MostraNessunaOperazione() {
    if (SoloInterventi())
        kl::MsgBox(QStringLiteral("La pratica contiene solo interventi.\r\nQuesta sezione non deve essere compilata."),
                   kl::vbInformation, QStringLiteral("Gestione non prevista"));
    else
        kl::MsgBox(QStringLiteral("Non sono presenti Operazioni.\r\n\r\nEffettuare lo scarico delle operazioni se "
                                  "previsto."),
                   kl::vbInformation, QStringLiteral("Corsi rendicontati"));
}

bool EsistonoVociCheckList(qint32 idOperazione, const QString& periodo) {
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdOperazione FROM OperazioneCheckList WHERE "
                                                        "IdOperazione = ") +
                                             QString::number(idOperazione) + QStringLiteral(" AND Periodo = ") +
                                             sqlTesto(periodo));
    const bool esistono = !rs->eof();
    rs->close();
    return esistono;
}

const QStringList& ColonneGrigliaVoci() {
    static const QStringList colonne{QString(),
                                     QStringLiteral("NumSequenzaItem"),
                                     QStringLiteral("CodIndice"),
                                     QStringLiteral("CodIndicatore"),
                                     QStringLiteral("DescControllo"),
                                     QStringLiteral("FlagBloccante"),
                                     QStringLiteral("DataCreazione"),
                                     QStringLiteral("Verifica"),
                                     QStringLiteral("Esito"),
                                     QStringLiteral("Motivazione"),
                                     QStringLiteral("Raccomandazioni"),
                                     QStringLiteral("FlagStampata"),
                                     QStringLiteral("DataStampa"),
                                     QStringLiteral("VoceCompleta"),
                                     QStringLiteral("SchedaCompleta")};
    return colonne;
}

const QStringList& IntestazioniGrigliaVoci() {
    static const QStringList intestazioni{QString(),
                                          QStringLiteral("Posiz."),
                                          QStringLiteral("Indice"),
                                          QStringLiteral("Indicatore"),
                                          QStringLiteral("Desc. Controllo"),
                                          QStringLiteral("Bloccante"),
                                          QStringLiteral("Data creazione"),
                                          QStringLiteral("Verifica"),
                                          QStringLiteral("Esito"),
                                          QStringLiteral("Motivazione"),
                                          QStringLiteral("Raccomandazioni"),
                                          QStringLiteral("Stampata"),
                                          QStringLiteral("Data Stampa"),
                                          QStringLiteral("Completa"),
                                          QStringLiteral("Scheda Completa")};
    return intestazioni;
}

const QList<int>& LarghezzeGrigliaVoci() {
    static const QList<int> larghezze{0, 600, 600, 600, 6000, 0, 1200, 300, 500, 500, 500, 0, 0, 800, 0};
    return larghezze;
}

QList<QStringList> VociDellaScheda(qint32 idOperazione) {
    const QStringList& colonne = ColonneGrigliaVoci();
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT ") + colonne.mid(1).join(QStringLiteral(", ")) +
                                             QStringLiteral(" FROM OperazioneCheckList WHERE IdOperazione = ") +
                                             QString::number(idOperazione) + QStringLiteral(" AND Periodo = '") +
                                             kPeriodoFinale + QStringLiteral("' ORDER BY NumSequenzaItem"));
    QList<QStringList> righe;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList riga{QString()};
        for (int c = ColPosizione; c <= ColSchedaCompleta; ++c) {
            const bool data = c == ColDataCreazione || c == ColDataStampa;
            riga << CampoInStringa(rs->field(colonne[c]), data ? QStringLiteral("date") : QStringLiteral("str"));
        }
        righe << riga;
    }
    rs->close();
    return righe;
}
