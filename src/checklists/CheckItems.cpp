#include "checklists/CheckItems.h"

#include "checklists/CheckListCall.h"
#include "checklists/CheckListDirective.h"
#include "checklists/CheckListFileDownload.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "services/LoaderRun.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcVoci, "kl.checklists.items")

const QString kListaCheck = QStringLiteral("ListaCheck.txt");
const QString kServizioVoci = QStringLiteral("SCARICO_ITEM_CHECK_LIST");

void aggiungiVoce(kl::Recordset& rs, const VoceCheckList& v, qint32 idOperazione, const QString& periodo,
                  qint32 numCheckList) {
    rs.addNew();
    rs.setField(u"IdOperazione", kl::Variant::fromLong(idOperazione));
    rs.setField(u"Periodo", kl::Variant(periodo));
    rs.setField(u"NumCheckList", kl::Variant::fromLong(numCheckList));
    rs.setField(u"DataCreazione", kl::Variant(v.dataCreazione));
    rs.setField(u"CodTipoCheckList", kl::Variant(v.codTipoCheckList));
    rs.setField(u"CodItem", kl::Variant::fromInteger(v.codItem));
    rs.setField(u"NumSequenzaItem", kl::Variant::fromByte(v.numSequenzaItem));
    rs.setField(u"DescControllo", kl::Variant(v.descControllo));
    rs.setField(u"CodIndice", kl::Variant(v.codIndice));
    rs.setField(u"IdIndice", kl::Variant::fromByte(v.idIndice));
    rs.setField(u"DescIndice", kl::Variant(v.descIndice));
    rs.setField(u"CodIndicatore", kl::Variant(v.codIndicatore));
    rs.setField(u"IdIndicatore", kl::Variant::fromByte(v.idIndicatore));
    rs.setField(u"DescIndicatore", kl::Variant(v.descIndicatore));
    rs.setField(u"FlagBloccante", kl::Variant(v.flagBloccante));
    rs.setField(u"FlagLuogoControllo", kl::Variant(v.flagLuogoControllo));
    for (const char16_t* vuoto : {u"MatrUtente", u"Esito", u"Verifica", u"Motivazione", u"Raccomandazioni"})
        rs.setField(QStringView(vuoto), kl::Variant(QString()));
    for (const char16_t* flag : {u"FlagStampata", u"SchedaCompleta", u"VoceCompleta"})
        rs.setField(QStringView(flag), kl::Variant(QStringLiteral("N")));
    rs.setField(u"Id_Convenzione", kl::Variant::fromLong(0));
    rs.update();
}

}  // namespace

VoceCheckList LeggiVoceCheckList(const QString& riga) {
    const CampiRiga c = CampiDellaRiga(riga.trimmed());
    // Each field by its kind's reader, for the column it goes to: a field
    // refused raises ErroreCampoDiRisposta naming the service and the field.
    const auto di = [&](int n, const char* nome) {
        return CampoDiRisposta{kServizioVoci, QString::fromLatin1(nome), c[static_cast<std::size_t>(n - 1)]};
    };
    const auto testo = [&](int n, const char* nome, qsizetype massimo) {
        return ValoreDiRisposta(TestoRichiestoDiRisposta(c[static_cast<std::size_t>(n - 1)], massimo), di(n, nome));
    };
    const auto testoFino = [&](int n, const char* nome, qsizetype massimo) {
        return ValoreDiRisposta(TestoDiRisposta(c[static_cast<std::size_t>(n - 1)], massimo), di(n, nome));
    };
    const auto numero = [&](int n, const char* nome, qint64 massimo) {
        return ValoreDiRisposta(ConteggioDiRisposta(c[static_cast<std::size_t>(n - 1)], massimo), di(n, nome));
    };
    VoceCheckList v;
    v.dataCreazione = ValoreDiRisposta(DataDiRisposta(c[0]), di(1, "DataCreazione"));
    v.codTipoCheckList = testo(2, "CodTipoCheckList", 3);
    v.codItem = static_cast<qint16>(numero(3, "CodItem", kMassimoInteger));
    v.numSequenzaItem = static_cast<quint8>(numero(4, "NumSequenzaItem", kMassimoByte));
    v.descControllo = testo(5, "DescControllo", -1);
    v.codIndice = testo(6, "CodIndice", 2);
    v.idIndice = static_cast<quint8>(numero(7, "IdIndice", kMassimoByte));
    v.descIndice = testoFino(8, "DescIndice", 100);
    v.codIndicatore = testo(9, "CodIndicatore", 4);
    v.idIndicatore = static_cast<quint8>(numero(10, "IdIndicatore", kMassimoByte));
    v.descIndicatore = testoFino(11, "DescIndicatore", 100);
    v.flagBloccante = testo(12, "FlagBloccante", 1);
    v.flagLuogoControllo = testo(13, "FlagLuogoControllo", 1);
    return v;
}

qint32 LeggiNumCheckList(qint32 idOperazione, const QString& periodo) {
    auto rs = g_dbKL5500->openRecordset(QStringLiteral(
                                            "SELECT NumCheckList FROM OperazioneNumCheckList WHERE IdOperazione = ") +
                                            QString::number(idOperazione) + QStringLiteral(" AND Periodo = '") +
                                            QString(periodo).replace('\'', "''") + QLatin1Char('\''),
                                        kl::RecordsetType::Snapshot);
    return rs->eof() ? 0 : kl::CLng(rs->field(u"NumCheckList"));
}

bool CaricaTabellaOperazioniCheckList(FinestraCheckList& finestra, const QString& percorso, qint32 idOperazione,
                                      const QString& periodo, qint32 numCheckList, RifiutoTrattenuto* rifiuto) {
    finestra.didascaliaAttesa(kAggiornamentoCheckList);
    finestra.mostraAttesa(true);
    qint32 riga = 0;
    bool vuoto = false;
    // In the "DEBUG" run mode the whole file is loaded again at once,
    // without a box: the transaction leaves nothing of the failed attempt.
    kl::DebugRetry ripresa(QString(), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.withoutBox().onError([&](const kl::AppError& e) {
        if (rifiuto) rifiuto->annota(e);
        finestra.mostraAttesa(false);
        qCWarning(lcVoci).noquote() << "CaricaTabellaOperazioniCheckList - riga" << riga << "-"
                                    << e.numberAndDescription();
    });
    const bool caricato = ripresa.run([&] {
        riga = 0;
        const QStringList righe = caricamento::righe(percorso);
        kl::Transaction transazione(*g_dbKL5500);
        auto rs = g_dbKL5500->openRecordset(QStringLiteral("OperazioneCheckList"), kl::RecordsetType::Table);
        for (const QString& testo : righe) {
            ++riga;
            aggiungiVoce(*rs, LeggiVoceCheckList(testo), idOperazione, periodo, numCheckList);
        }
        rs->close();
        vuoto = riga == 0;
        if (!vuoto) transazione.commit();
    });
    if (!caricato) return false;
    if (vuoto) {
        qCWarning(lcVoci).noquote() << "CaricaTabellaOperazioniCheckList - il file" << percorso << "è vuoto";
        return false;
    }
    finestra.mostraAttesa(false);
    return true;
}

bool ScaricaVociListaOperazione(FinestraCheckList& finestra, qint32 idOperazione) {
    const bool cpr = DirettivaConListaCPR();
    ChiamataCheckList chiamata;
    chiamata.servizio.chiave = QStringLiteral("SCARICO_ITEM_CHECK_LIST");
    const QList<CampoQuery> query{
        {QStringLiteral("v_pratica"), g_NumPratica},
        {QStringLiteral("v_tipolista"), cpr ? QStringLiteral("CPR") : QStringLiteral("CRE")},
        {QStringLiteral("v_direttiva"), QString::number(g_CodDiret)},
        {QStringLiteral("v_annogest"), g_AnnGest},
        {QStringLiteral("v_luogo"), cpr ? QStringLiteral("T") : QStringLiteral("L")},
        {QStringLiteral("v_idOperaz"), QString::number(idOperazione)},
    };
    // With the command line "DEBUG" the box "Resume" asks the service again.
    kl::DebugRetry ripresa(QStringLiteral("Resume"));
    ripresa.onError([](const kl::AppError& e) {
        qCWarning(lcVoci).noquote() << "ScaricaVociListaOperazione -" << e.numberAndDescription();
    });
    RifiutoTrattenuto rifiuto;
    ScaricoFileCheckList scarico;
    scarico.nomeFile = kListaCheck;
    scarico.titolo = QStringLiteral("Scarico Voci Check List");
    scarico.archivio = QStringLiteral("CAR/") + QString::number(idOperazione) + QStringLiteral("ListaCheck");
    scarico.carica = [&](const QString& lista) {
        finestra.numCheckListOperazione() = LeggiNumCheckList(idOperazione, kPeriodoFinale);
        return CaricaTabellaOperazioniCheckList(finestra, lista, idOperazione, kPeriodoFinale,
                                                finestra.numCheckListOperazione(), &rifiuto);
    };
    const EsitoScaricoFile esito = ScaricaFileCheckList(finestra, chiamata, query, ripresa, scarico);
    if (esito == EsitoScaricoFile::FileAssente)
        qCWarning(lcVoci).noquote() << "SCARICO_ITEM_CHECK_LIST: la risposta non contiene" << kListaCheck;
    // A reply refused leaves the number as it was; any other failure clears it.
    if (esito != EsitoScaricoFile::Caricato && esito != EsitoScaricoFile::RispostaRifiutata)
        finestra.numCheckListOperazione() = 0;
    // The file is archived: a field refused is told by the caller.
    if (esito == EsitoScaricoFile::NonCaricato) rifiuto.solleva();
    return esito == EsitoScaricoFile::Caricato;
}
