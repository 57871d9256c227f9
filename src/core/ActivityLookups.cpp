#include "core/ActivityLookups.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "core/TraineeChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace {

QString sqlAttivita(const QString& colonne, qint32 idAttivita) {
    return QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM Corsi WHERE IdAttivita = ") +
           QString::number(idAttivita);
}

// Editions of the principal course (not suppressed) that fail the condition.
bool nessunaEdizioneSenza(qint32 idCorsoPrincipale, const QString& condizioneMancante) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE TipoAttivita = 'C' AND IdCorsoPrincipale = ") +
                      QString::number(idCorsoPrincipale) + QStringLiteral(" AND DataSoppressione IS NULL AND (") +
                      condizioneMancante + QLatin1Char(')')) == 0;
}

}  // namespace

qint32 LeggiIdOperazione(qint32 IdAttivita) {
    const auto rs = snapshotLocale(sqlAttivita(QStringLiteral("IdOperazione"), IdAttivita));
    const kl::Variant valore = rs->eof() ? kl::Variant::null() : rs->field(QStringLiteral("IdOperazione"));
    rs->close();
    return qint32(CampoInNumero(valore));
}

qint32 RicavaIdOperazione(qint32 IdAttivita) {
    try {
        return LeggiIdOperazione(IdAttivita);
    } catch (const kl::AppError&) {
        return 0;
    }
}

qint32 LeggiIdCorsoPrincipale(qint32 IdAttivita) {
    try {
        return kl::CLng(primoValore(sqlAttivita(QStringLiteral("IdCorsoPrincipale"), IdAttivita),
                                    QStringLiteral("IdCorsoPrincipale")));
    } catch (const kl::AppError&) {
        return 0;
    }
}

QString LeggiProvPratica(const QString& NumPratica) {
    return kl::CStr(
        primoValore(QStringLiteral("SELECT Prov_Pratica FROM Corsi WHERE NumPratica = ") + sqlTesto(NumPratica),
                    QStringLiteral("Prov_Pratica")));
}

QString LeggiProgrAccorpTesto(qint32 IdAttivita) {
    const auto rs = snapshotLocale(sqlAttivita(QStringLiteral("ProgrAccorp"), IdAttivita));
    if (rs->eof()) {
        rs->close();
        return QString();
    }
    rs->moveLast();
    const kl::Variant progrAccorp = rs->field(QStringLiteral("ProgrAccorp"));
    const QString testo = progrAccorp.isNull() ? QString() : kl::CStr(progrAccorp);
    rs->close();
    return testo;
}

bool EsisteSpesaApprovata(qint32 IdAttivita, int Cod_Gruppo, int Cod_Spesa) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi_Spese_Approvate WHERE IdAttivita = ") +
                      QString::number(IdAttivita) + QStringLiteral(" AND Cod_Gruppo = ") + QString::number(Cod_Gruppo) +
                      QStringLiteral(" AND Cod_Spesa = ") + QString::number(Cod_Spesa) +
                      QStringLiteral(" AND StatoAvanzamentoSpesa = 18")) > 0;
}

bool CorsoAccorpatoDir13(qint32 IdAttivita) {
    if (g_CodDiret != 13) return false;
    return kl::CDbl(kl::Variant(LeggiProgrAccorpTesto(IdAttivita))) != 0;
}

bool CorsoAccorpatoL2(qint32 IdAttivita) {
    if (!DirettivaL2OperazioniP()) return false;
    return LeggiProgrAccorpTesto(IdAttivita) != QLatin1String("0");
}

bool AttivitaSoppressa(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT idAttivita FROM Corsi WHERE idAttivita = ") + QString::number(IdAttivita) +
                      QStringLiteral(" AND CausaleSoppressione IS NOT NULL")) == 1;
}

bool AttivitaCertificato633(qint32 IdAttivita) {
    const QString sql =
        QStringLiteral("SELECT Count(*) AS NumRec FROM Corsi WHERE Certificato633 = 'S' AND idAttivita = ") +
        QString::number(IdAttivita);
    bool certificato = false;
    kl::DebugRetry ripeti;
    ripeti.onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
    ripeti.run([&] {
        const auto rs = databaseAperto(g_cnVX7310).openRecordset(sql, kl::RecordsetType::Snapshot);
        certificato = kl::CLng(rs->field(QStringLiteral("NumRec"))) > 0;
        rs->close();
    });
    return certificato;
}

bool AttivitaConAllieviRendicontabili(qint32 IdAttivita) {
    return DirettivaObbligoAllieviRendicontabili() && !AttivitaTipoRapportoAmmesso(IdAttivita);
}

bool CorsiSenzaValAttPeriodo(qint32 IdCorsoPrincipale) {
    return nessunaEdizioneSenza(IdCorsoPrincipale,
                                QStringLiteral(
                                    "IdAttivita NOT IN (SELECT IdAttivita FROM Val_Att_e_Ore WHERE AnnoSolare = ") +
                                    QString::number(kl::CLng(kl::Variant(g_AnnoSolare))) +
                                    QStringLiteral(" AND Quadrimestre = ") + QString::number(g_QuadrimestreNum) +
                                    QLatin1Char(')'));
}

bool CorsiNonCertificati(qint32 IdCorsoPrincipale) {
    return nessunaEdizioneSenza(IdCorsoPrincipale, QStringLiteral("Certificato <> 'S' OR Certificato IS NULL"));
}

bool CorsiNonRendicontati(qint32 IdCorsoPrincipale) {
    return nessunaEdizioneSenza(IdCorsoPrincipale, QStringLiteral("Rendicontato <> 'S' OR Rendicontato IS NULL"));
}

void LeggiRendicontoTrasmesso() {
    g_RendicontoTrasmesso =
        contaRighe(QStringLiteral("SELECT RendicontoTrasmesso FROM Corsi WHERE ") + condizionePraticaCorrente() +
                   QStringLiteral(" AND RendicontoTrasmesso = True")) > 0;
}
