#include "calc/MaturedShares.h"

#include "calc/ClientCompanyShareSupport.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"

using namespace share_support;

double LeggiTotaleAllievi18(qint32 IdAttivita) {
    return kl::CDbl(valoreSomma(QStringLiteral("SELECT Sum(NumAllievi) AS TotAllievi FROM AziendeCorsi") +
                                    doveAttivita(IdAttivita) + QStringLiteral(" AND StatoAvanzamento = 18"),
                                QStringLiteral("TotAllievi")));
}

qint16 LeggiTotaleAllievi60(qint32 IdAttivita) {
    return kl::CInt(
        valoreSomma(QStringLiteral("SELECT Sum(NumAllievi) AS TotAllievi FROM AziendeCorsiDichiarazioni_Provvi") +
                        doveAttivita(IdAttivita) + QStringLiteral(" AND Quadrimestre = 60"),
                    QStringLiteral("TotAllievi")));
}

qint16 LeggiTotaleAllieviDPS(qint32 IdAttivita) {
    try {
        return kl::CInt(
            valoreSomma(QStringLiteral("SELECT Sum(NumAllievi) AS TotAllievi FROM AziendeCorsiDichiarazioni_Provvi") +
                            doveAttivita(IdAttivita) + QStringLiteral(" AND Quadrimestre = ") +
                            QString::number(g_QuadrimestreNum) + QStringLiteral(" AND AnnoSolare = ") +
                            sqlTesto(g_AnnoSolare),
                        QStringLiteral("TotAllievi")));
    } catch (const kl::AppError&) {
        kl::MsgBox(QStringLiteral("Si è verificato un errore nella lettura del dato del numero di allievi.\r\n"
                                  "E' necessario interrompere l'esecuzione e riavviare l'applicativo.\r\n"
                                  "Se il problema persiste è possibile cancellare la DPS e reinserirla.\r\n"
                                  "In caso di dubbio contattare l'assistenza riportando questo messaggio."),
                   kl::vbCritical, QStringLiteral("Dati allievi su DPS mancanti."));
        kl::EndProgram();
    }
}

double LeggiImportoPubblicoApprovato(qint32 IdAttivita) {
    return kl::CDbl(valoreSomma(QStringLiteral("SELECT Sum(A.TotEuro) AS ImportoPubblico FROM "
                                               "Corsi_Spese_Approvate AS A INNER JOIN Centri_di_Costo_Spese AS S ON "
                                               "(A.Cod_Gruppo = S.Cod_Gruppo AND A.Cod_Spesa = S.Cod_Spesa) WHERE "
                                               "A.IdAttivita = ") +
                                    QString::number(IdAttivita) + QStringLiteral(" AND S.SoloCofinanziamento = 'N'"),
                                QStringLiteral("ImportoPubblico")));
}
