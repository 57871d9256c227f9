#include "checklists/OperationIds.h"

#include "checklists/CheckListCall.h"
#include "checklists/CheckListFileDownload.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "services/LoaderRun.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcIdOperazioni, "kl.checklists.operationids")

const QString kFileId = QStringLiteral("IIDDoperazioni.tx1");
const QString kServizioId = QStringLiteral("SCARICOIDOPERAZIONE");

}  // namespace

RigaIdOperazione LeggiRigaIdOperazione(const QString& riga) {
    const CampiRiga c = CampiDellaRiga(riga.trimmed());
    // Both keys whole numbers of the Long range, never negative: a field
    // refused raises ErroreCampoDiRisposta naming the service and the field.
    const auto chiave = [&](int n, const QString& nome) {
        const QString& testo = c[static_cast<std::size_t>(n - 1)];
        return static_cast<qint32>(
            ValoreDiRisposta(ConteggioDiRisposta(testo, kMassimoLong), {kServizioId, nome, testo}));
    };
    return {chiave(1, QStringLiteral("IdAttivita")), chiave(2, QStringLiteral("IdOperazione"))};
}

bool CaricaCorsiIdOperazione(FinestraCheckList& finestra, const QString& percorso, RifiutoTrattenuto* rifiuto) {
    finestra.didascaliaAttesa(kAggiornamentoCheckList);
    finestra.mostraAttesa(true);
    qint32 righeLette = 0;
    bool vuoto = false;
    // In the "DEBUG" run mode the box "Resume" loads the whole file again:
    // the transaction leaves nothing of the failed attempt.
    kl::DebugRetry ripresa(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.onError([&](const kl::AppError& e) {
        if (rifiuto) rifiuto->annota(e);
        finestra.mostraAttesa(false);
        qCWarning(lcIdOperazioni).noquote() << "AggCorsi - " + e.numberAndDescription() << "(riga" << righeLette << ")";
    });
    const bool caricato = ripresa.run([&] {
        righeLette = 0;
        const QStringList righe = caricamento::righe(percorso);
        kl::Transaction transazione(*g_dbKL5500);
        auto rs =
            g_dbKL5500
                ->openRecordset(QStringLiteral(
                                    "PARAMETERS [pNumPratica] Text(255); SELECT IdAttivita, IdOperazione FROM Corsi "
                                    "WHERE NumPratica = [pNumPratica]"),
                                kl::RecordsetType::Dynaset, 0,
                                {{QStringLiteral("pNumPratica"), kl::Variant(g_NumPratica)}});
        for (const QString& testo : righe) {
            ++righeLette;
            const RigaIdOperazione r = LeggiRigaIdOperazione(testo);
            rs->findFirst(QStringLiteral("IdAttivita=") + QString::number(r.idAttivita));
            if (rs->noMatch()) continue;
            rs->edit();
            rs->setField(u"IdOperazione", kl::Variant::fromLong(r.idOperazione));
            rs->update();
        }
        rs->close();
        vuoto = righeLette == 0;
        if (!vuoto) transazione.commit();
    });
    if (!caricato) return false;
    if (vuoto) {
        qCWarning(lcIdOperazioni).noquote()
            << "CaricaCorsiIdOperazione - ATTENZIONE: il file con i dati delle Voci della Check List è "
               "vuoto.Impossibile continuare.";
        return false;
    }
    finestra.mostraAttesa(false);
    return true;
}

bool ScaricaIdOperazioni(FinestraCheckList& finestra) {
    finestra.numCheckListOperazione() = 0;
    ChiamataCheckList chiamata;
    chiamata.servizio.chiave = QStringLiteral("SCARICOIDOPERAZIONE");
    chiamata.servizio.test = InterruttoreTest::SceltaDatabase;
    chiamata.erroreInOgniForma = true;
    QList<CampoQuery> query = QueryOperatore();
    query << CampoQuery{QStringLiteral("pratica"), g_NumPratica};
    // With the command line "DEBUG" the box "Resume" asks the service again.
    kl::DebugRetry ripresa(QStringLiteral("Resume"));
    ripresa.onError([](const kl::AppError& e) {
        qCWarning(lcIdOperazioni).noquote() << "ScaricaIdOperazioni -" << e.numberAndDescription();
    });
    RifiutoTrattenuto rifiuto;
    ScaricoFileCheckList scarico;
    scarico.nomeFile = kFileId;
    scarico.titolo = QStringLiteral("Scarico Identificativi Operazioni");
    scarico.archivio = QStringLiteral("CAR/IIDDoperazioni");
    scarico.carica = [&](const QString& file) { return CaricaCorsiIdOperazione(finestra, file, &rifiuto); };
    const EsitoScaricoFile esito = ScaricaFileCheckList(finestra, chiamata, query, ripresa, scarico);
    if (esito == EsitoScaricoFile::FileAssente)
        qCWarning(lcIdOperazioni).noquote() << "SCARICOIDOPERAZIONE: la risposta non contiene" << kFileId;
    // The file is archived: a field refused is told by the caller.
    if (esito == EsitoScaricoFile::NonCaricato) rifiuto.solleva();
    return esito == EsitoScaricoFile::Caricato;
}
