#include "checklists/CheckItems.h"

#include "checklists/CheckListCall.h"
#include "checklists/CheckListDirective.h"
#include "checklists/CheckListFileDownload.h"
#include "core/Globals.h"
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

quint8 byteDelCampo(const QString& testo, const char* campo) {
    return static_cast<quint8>(InteroDelCampo(testo, QString::fromLatin1(campo), 0, 255));
}

QString testoRichiesto(const QString& testo, const char* campo) {
    return TestoRichiesto(testo, QString::fromLatin1(campo));
}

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
    VoceCheckList v;
    v.dataCreazione = DataDelCampo(c[0], QStringLiteral("DataCreazione"));
    v.codTipoCheckList = testoRichiesto(c[1], "CodTipoCheckList");
    v.codItem = static_cast<qint16>(InteroDelCampo(c[2], QStringLiteral("CodItem"), -32768, 32767));
    v.numSequenzaItem = byteDelCampo(c[3], "NumSequenzaItem");
    v.descControllo = testoRichiesto(c[4], "DescControllo");
    v.codIndice = testoRichiesto(c[5], "CodIndice");
    v.idIndice = byteDelCampo(c[6], "IdIndice");
    v.descIndice = c[7];
    v.codIndicatore = testoRichiesto(c[8], "CodIndicatore");
    v.idIndicatore = byteDelCampo(c[9], "IdIndicatore");
    v.descIndicatore = c[10];
    v.flagBloccante = testoRichiesto(c[11], "FlagBloccante");
    v.flagLuogoControllo = testoRichiesto(c[12], "FlagLuogoControllo");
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
                                      const QString& periodo, qint32 numCheckList) {
    finestra.didascaliaAttesa(kAggiornamentoCheckList);
    finestra.mostraAttesa(true);
    qint32 riga = 0;
    bool vuoto = false;
    // In the "DEBUG" run mode the whole file is loaded again at once,
    // without a box: the transaction leaves nothing of the failed attempt.
    kl::DebugRetry ripresa(QString(), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.withoutBox().onError([&](const kl::AppError& e) {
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
    ScaricoFileCheckList scarico;
    scarico.nomeFile = kListaCheck;
    scarico.titolo = QStringLiteral("Scarico Voci Check List");
    scarico.archivio = QStringLiteral("CAR/") + QString::number(idOperazione) + QStringLiteral("ListaCheck");
    scarico.carica = [&](const QString& lista) {
        finestra.numCheckListOperazione() = LeggiNumCheckList(idOperazione, kPeriodoFinale);
        return CaricaTabellaOperazioniCheckList(finestra, lista, idOperazione, kPeriodoFinale,
                                                finestra.numCheckListOperazione());
    };
    const EsitoScaricoFile esito = ScaricaFileCheckList(finestra, chiamata, query, ripresa, scarico);
    if (esito == EsitoScaricoFile::FileAssente)
        qCWarning(lcVoci).noquote() << "SCARICO_ITEM_CHECK_LIST: la risposta non contiene" << kListaCheck;
    // A reply refused leaves the number as it was; any other failure clears it.
    if (esito != EsitoScaricoFile::Caricato && esito != EsitoScaricoFile::RispostaRifiutata)
        finestra.numCheckListOperazione() = 0;
    return esito == EsitoScaricoFile::Caricato;
}
