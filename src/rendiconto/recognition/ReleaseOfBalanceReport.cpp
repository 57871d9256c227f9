#include "rendiconto/recognition/ReleaseOfBalanceReport.h"

#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/recognition/ReleaseOfBalanceDeductions.h"

namespace release_report {

const QString kTitoloVerifica = QStringLiteral("Verifica dati");

QString testo(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

QString dataCompatta(const kl::Variant& data) {
    return data.isNull() ? QString() : kl::Format(data, QStringLiteral("ddmmyyyy"));
}

VerificaVerbale rifiuta(const QString& messaggio, CampoVerbale campo) {
    kl::MsgBox(messaggio, kl::vbCritical, kTitoloVerifica);
    return {false, campo};
}

VerificaVerbale verifica(const CampiVerbale& campi, const QDate& dataSistemaCentrale) {
    const std::optional<QDate> data = DataVerbaleDaCampi(campi);
    if (!data) return rifiuta(QStringLiteral("Data verbale non valida o mancante"), CampoVerbale::Giorno);
    if (dataSistemaCentrale.isValid() && *data > dataSistemaCentrale)
        return rifiuta(QStringLiteral("La data del verbale non puo' essere successiva alla data odierna."),
                       CampoVerbale::Giorno);
    if (campi.note.isEmpty()) return rifiuta(QStringLiteral("Inserire le note"), CampoVerbale::Note);
    if (campi.esito.isEmpty()) return rifiuta(QStringLiteral("Indicare l'esito"), CampoVerbale::Esito);
    if (campi.numero.isEmpty())
        kl::MsgBox(QStringLiteral("Numero verbale non ancora richiesto. Sarà necessario per effettuare la stampa e "
                                  "la trasmissione del mod. R/1 certificato."),
                   kl::vbInformation, kTitoloVerifica);
    if (g_DecurtazioneAllievi && !DecurtazioniAttivitaAggiornate())
        kl::MsgBox(QStringLiteral("Non è stato possibile calcolare l'importo delle decurtazioni (caratteristiche e "
                                  "monte ore allievi) per tutte le attività della pratica.\r\nPer poter effettuare "
                                  "la stampa e la trasmissione del modello R1 sarà necessario completare "
                                  "successivamente questa sezione."),
                   kl::vbInformation, kTitoloVerifica);
    return {true, CampoVerbale::Nessuno};
}

}  // namespace release_report

using namespace release_report;

DatiVerbaleRendiconto LeggiDatiVerbale() {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT NumVerbale, DataVerbale, NoteVerbale, Esito FROM Rendiconti WHERE ") +
                           condizionePraticaOperatore());
    if (rs->eof()) kl::raiseDbError(kl::dberr::NoCurrentRecord);
    return {rs->field(u"NumVerbale"), rs->field(u"DataVerbale"), rs->field(u"NoteVerbale"), rs->field(u"Esito")};
}

CampiVerbale CampiDaDatiVerbale(const DatiVerbaleRendiconto& dati) {
    CampiVerbale campi;
    campi.numero = testo(dati.NumVerbale);
    const QString data = dataCompatta(dati.DataVerbale);
    campi.giorno = data.mid(0, 2);
    campi.mese = data.mid(2, 2);
    campi.anno = data.mid(4, 4);
    campi.note = testo(dati.NoteVerbale);
    campi.esito = testo(dati.Esito);
    return campi;
}

bool DatiInvariati(const DatiVerbaleRendiconto& dati, const CampiVerbale& campi) {
    return testo(dati.NumVerbale) == campi.numero &&
           dataCompatta(dati.DataVerbale) == campi.giorno + campi.mese + campi.anno &&
           testo(dati.NoteVerbale) == campi.note && testo(dati.Esito) == campi.esito;
}

QString AggiungiZero(const QString& testo) { return testo.size() == 1 ? QStringLiteral("0") + testo : testo; }

std::optional<QDate> DataVerbaleDaCampi(const CampiVerbale& campi) {
    const kl::Variant testoData(campi.giorno + QStringLiteral("/") + campi.mese + QStringLiteral("/") + campi.anno);
    if (!kl::IsDate(testoData)) return std::nullopt;
    const QDate data = kl::CDate(testoData).toDateTime().date();
    // The date reader takes a month above 12 for the day: the user typed
    // day and month in their boxes, so a swapped reading is no date.
    if (data.day() != campi.giorno.toInt() || data.month() != campi.mese.toInt()) return std::nullopt;
    return data;
}

VerificaVerbale VerifRec(const CampiVerbale& campi, const QDate& dataSistemaCentrale) {
    VerificaVerbale esito;
    kl::DebugRetry ripresa;
    ripresa.onError([](const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in Form.DatiVerbale::VerifRec :") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("ERRORE"));
    });
    if (!ripresa.run([&] { esito = verifica(campi, dataSistemaCentrale); })) return {};
    return esito;
}

void SalvaDatiVerbale(const CampiVerbale& campi) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const auto rs =
        db.openRecordset(QStringLiteral("SELECT NumVerbale, DataVerbale, NoteVerbale, Esito FROM Rendiconti WHERE ") +
                             condizionePraticaOperatore(),
                         kl::RecordsetType::Dynaset);
    if (rs->eof()) kl::raiseDbError(kl::dberr::NoCurrentRecord);
    const kl::Variant numero(campi.numero);
    const std::optional<QDate> data = DataVerbaleDaCampi(campi);
    rs->edit();
    rs->setField(u"NumVerbale",
                 kl::IsNumeric(numero) && !campi.numero.trimmed().isEmpty() ? numero : kl::Variant::null());
    rs->setField(u"DataVerbale", data ? kl::Variant(*data) : kl::Variant::null());
    rs->setField(u"NoteVerbale", kl::Variant(campi.note));
    rs->setField(u"Esito", kl::Variant(campi.esito));
    rs->update();
    rs->close();
    transazione.commit();
}

void PulisciCaratteristiche() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("DELETE * FROM Caratteristiche WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                     QStringLiteral(" AND CodArgomento & CodDiret & AnnGest & CodCaratteristica NOT IN (SELECT "
                                    "CodArgomento & CodDiret & AnnGest & CodCaratteristica FROM "
                                    "CaratteristicheDecurtazioni WHERE SigProv = ") +
                     sqlTesto(g_ProvPratica) + QStringLiteral(")"),
                 kl::FailOnError);
}

QString SorgenteRate() {
    return QStringLiteral(
               "SELECT GrupOpe, Operatore, AnnGest, NumPratica, TipoRata & TRIM(STR(ProgrRata)) AS "
               "TipoRata_ProgrRata, ProgrRata, PercRata, DataStampaMandato, ImportoRata, TotaleProgrAnticipo, "
               "DataPagamento, NumProtocollo FROM Pratica_Rata WHERE ") +
           condizionePraticaOperatore() + QStringLiteral(" ORDER BY TipoRata, ProgrRata, DataStampaMandato");
}

QString SorgenteCaratteristiche(qint32 IdAttivita) {
    return QStringLiteral(
               "SELECT Caratteristiche.CodArgomento, Caratteristiche.CodCaratteristica, Caratteristiche.CodDiret, "
               "Caratteristiche.NumPratica, Caratteristiche.AnnGest, Caratteristiche.Descrizione, "
               "Caratteristiche.IdAttivita, Caratteristiche.Risposta, Caratteristiche.RispostaValidata, "
               "CaratteristicheDecurtazioni.SigProv, Caratteristiche.RispostaCertificata, "
               "CaratteristicheDecurtazioni.PercDecurtazione FROM Caratteristiche LEFT JOIN "
               "CaratteristicheDecurtazioni ON (Caratteristiche.CodCaratteristica = "
               "CaratteristicheDecurtazioni.CodCaratteristica AND Caratteristiche.AnnGest = "
               "CaratteristicheDecurtazioni.AnnGest AND Caratteristiche.CodDiret = "
               "CaratteristicheDecurtazioni.CodDiret "
               "AND Caratteristiche.CodArgomento = CaratteristicheDecurtazioni.CodArgomento) WHERE "
               "Caratteristiche.CodDiret = ") +
           QString::number(g_CodDiret) + QStringLiteral(" AND Caratteristiche.NumPratica = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(" AND Caratteristiche.AnnGest = ") + sqlTesto(g_AnnGest) +
           QStringLiteral(" AND Caratteristiche.IdAttivita = ") + QString::number(IdAttivita) +
           QStringLiteral(" AND Caratteristiche.RispostaValidata = 'S' AND (CaratteristicheDecurtazioni.SigProv = ") +
           sqlTesto(g_ProvPratica) + QStringLiteral(" OR CaratteristicheDecurtazioni.SigProv Is Null)");
}

QList<VoceAttivitaVerbale> AttivitaVerbale() {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, TipoAttivita, DenCorso "
                           "FROM Corsi WHERE NumPratica = ") +
                           sqlTesto(g_NumPratica) + QStringLiteral(" AND Rendicontato = 'S' AND IdAttivita IN ") +
                           ElencoAttivitaPerTipo() +
                           QStringLiteral(" ORDER BY ProgrAttivita, AnnoInizio, ProgrAccorp"));
    QList<VoceAttivitaVerbale> voci;
    const QString separatore = QStringLiteral(" - ");
    for (; !rs->eof(); rs->moveNext())
        voci.append({testo(rs->field(u"ProgrAttivita")).trimmed() + separatore + testo(rs->field(u"AnnoInizio")) +
                         separatore + testo(rs->field(u"ProgrAccorp")).trimmed() + separatore +
                         testo(rs->field(u"TipoAttivita")) + separatore + testo(rs->field(u"DenCorso")),
                     kl::CLng(rs->field(u"IdAttivita"))});
    return voci;
}

void MemorizzaRispostaCertificata(qint32 IdAttivita, int CodArgomento, int CodCaratteristica, const QString& risposta) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("UPDATE Caratteristiche SET RispostaCertificata = ") + sqlTesto(risposta) +
                   QStringLiteral(" WHERE IdAttivita = ") + QString::number(IdAttivita) +
                   QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND CodArgomento = ") +
                   QString::number(CodArgomento) + QStringLiteral(" AND CodCaratteristica = ") +
                   QString::number(CodCaratteristica),
               kl::FailOnError);
    transazione.commit();
}
