#include "checklists/CheckListNumber.h"

#include "checklists/CheckListCall.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcNumero, "kl.checklists.number")

// The number of the reply, 0 after a refused reply or a failure.
qint32 richiediNumero(FinestraCheckList& finestra, InterruttoreTest test, bool senzaACapo) {
    finestra.numCheckListOperazione() = 0;
    ChiamataCheckList chiamata;
    chiamata.servizio.chiave = QStringLiteral("SCARICO_NUM_CHECK_LIST");
    chiamata.servizio.test = test;
    QList<CampoQuery> query = QueryOperatore();
    query << CampoQuery{QStringLiteral("pratica"), g_NumPratica};
    qint32 numero = 0;
    // With the command line "DEBUG" the box "Resume" asks the service again.
    kl::DebugRetry ripresa(QStringLiteral("Resume"));
    RifiutoTrattenuto rifiuto;
    ripresa.onError([&rifiuto](const kl::AppError& e) {
        rifiuto.annota(e);
        qCWarning(lcNumero).noquote() << "ScaricaNumCheckList -" << e.numberAndDescription();
    });
    const bool completata = ripresa.run([&] {
        numero = 0;
        if (!ChiamaServizioCheckList(finestra, chiamata, query)) return;
        numero = LeggiNumeroCheckList(finestra.statoTrasferimento().risposta, senzaACapo);
    });
    if (completata) return numero;
    rifiuto.solleva();
    return 0;
}

void inserisciNumCheckListCorso(FinestraCheckList& finestra, qint32 idAttivita, qint32 numero) {
    try {
        kl::Transaction transazione(*g_dbKL5500);
        auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM CorsiNumCheckList WHERE IdAttivita = ") +
                                                QString::number(idAttivita) + QStringLiteral(" AND Periodo = '") +
                                                kPeriodoFinale + QLatin1Char('\''),
                                            kl::RecordsetType::Dynaset);
        if (rs->eof()) {
            rs->addNew();
            rs->setField(u"IdAttivita", kl::Variant::fromLong(idAttivita));
            rs->setField(u"Periodo", kl::Variant(kPeriodoFinale));
        } else {
            rs->edit();
        }
        rs->setField(u"NumCheckList", kl::Variant::fromLong(numero));
        rs->update();
        rs->close();
        transazione.commit();
        finestra.numCheckListOperazione() = numero;
    } catch (const kl::AppError& e) {
        qCWarning(lcNumero).noquote() << "InserisciNumCheckListCorso -" << e.numberAndDescription();
        finestra.numCheckListOperazione() = 0;
    }
}

void aggiornaNumCheckListOperazione(FinestraCheckList& finestra, qint32 idOperazione, qint32 numero) {
    try {
        kl::Transaction transazione(*g_dbKL5500);
        auto rs =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM OperazioneNumCheckList WHERE IdOperazione = ") +
                                          QString::number(idOperazione) + QStringLiteral(" AND Periodo = '") +
                                          kPeriodoFinale + QLatin1Char('\''),
                                      kl::RecordsetType::Dynaset);
        for (; !rs->eof(); rs->moveNext()) {
            rs->edit();
            rs->setField(u"NumCheckList", kl::Variant::fromLong(numero));
            rs->update();
        }
        rs->close();
        transazione.commit();
    } catch (const kl::AppError& e) {
        qCWarning(lcNumero).noquote() << "AggiornaNumCheckListOperazione -" << e.numberAndDescription();
        finestra.numCheckListOperazione() = 0;
    }
}

}  // namespace

qint32 LeggiNumeroCheckList(const QString& risposta, bool senzaACapo) {
    QString riga = risposta;
    if (senzaACapo) riga.remove(QStringLiteral("\r\n"));
    const QString campo = CampiDellaRiga(riga)[0];
    return static_cast<qint32>(
        ValoreDiRisposta(InteroDiRisposta(campo, 0, kMassimoLong),
                         {QStringLiteral("SCARICO_NUM_CHECK_LIST"), QStringLiteral("NumCheckList"), campo}));
}

void ScaricaNumCheckListCorso(FinestraCheckList& finestra) {
    const qint32 numero = richiediNumero(finestra, InterruttoreTest::SceltaDatabase, false);
    if (numero == 0) return;
    finestra.numCheckListOperazione() = numero;
    inserisciNumCheckListCorso(finestra, g_IdAttivita, numero);
}

bool ScaricaNumCheckListOperazione(FinestraCheckList& finestra, qint32 idOperazione) {
    const qint32 numero = richiediNumero(finestra, InterruttoreTest::Nessuno, true);
    if (numero == 0) return false;
    finestra.numCheckListOperazione() = numero;
    aggiornaNumCheckListOperazione(finestra, idOperazione, numero);
    return true;
}
