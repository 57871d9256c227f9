#include "transmission/DeclarationFile.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/db/Transaction.h"
#include "platform/ui/RunMode.h"
#include "transmission/DeclarationFileParts.h"
#include "transmission/DeclarationRecords.h"
#include "receipts/FlatRateCifShares.h"
#include "transmission/AccountingRegime.h"
#include "transmission/ReceiptRecords.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

QString CreaFileDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica) {
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    QString nome = ComponiNomeFileDPS(AnnoSolare, Quadrimestre, NumPratica);
    if (g_ModoEsecuzione == QStringLiteral("DEBUG")) nome.prepend(QStringLiteral("SVB_"));

    FileTrasmissioneAperto file(g_PathApp + nome);
    g_TestoTrasmissione = nome + QStringLiteral("\r\n");
    ScriviTestataDPS(AnnoSolare, Quadrimestre, NumPratica, QStringLiteral("Z"));
    ScriviTestataDPS(AnnoSolare, Quadrimestre, NumPratica, QStringLiteral("W"));
    ScriviRecordOperatoreDPS(AnnoSolare, Quadrimestre, NumPratica);
    // Stopped after its own message: no trailer, no file, nothing counted.
    if (!ScriviRecordSpeseSostenuteDPS(AnnoSolare, Quadrimestre, NumPratica)) return QString();
    ScriviRecordValAttOreDPS(AnnoSolare, Quadrimestre, NumPratica);
    g_RegimeContabile = LeggiRegimeContabile();
    const QString anno = QString::number(AnnoSolare);
    const QString periodo = QString::number(Quadrimestre);
    ScriviRecordGiustificativi(QStringLiteral("D"), anno, periodo, 0);
    ScriviRecordQuoteParte(QStringLiteral("E"), anno, periodo, 0);
    if (EsisteQuotaCIFPratica()) {
        ScriviRecordQuoteSede(0);
        ScriviRecordQuoteSedeTipo4(0);
    }
    ScriviRecordAziendeDichiarazioniDPS(AnnoSolare, Quadrimestre, NumPratica);
    ScriviChiusuraDPS();
    file.chiudi();
    transazione.commit();
    return nome;
}
