#include "core/ApprovedDataSummary.h"

#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/RecordLines.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"

namespace {

// A value in its plain text form; Null writes nothing.
QString testo(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

QString importo(const kl::Variant& valore) { return kl::Format(valore, QStringLiteral("###,##0.00")); }

QString sep() { return QStringLiteral(" - "); }

void scriviIntestazione(kl::TextFileWriter& file) {
    file.writeLine(QStringLiteral("DATI APPROVATI IN ISTRUTTORIA: "));
    file.writeLine(QStringLiteral("anno gestione: ") + g_AnnGest);
    file.writeLine(QStringLiteral("Operatore: ") + g_GrupOpe + sep() + QString::number(g_Operatore) + sep() +
                   g_DenominazioneOperatore);
    file.writeLine(QStringLiteral("Determina n.: ") + g_NumDetermina + QStringLiteral(" del: ") + g_DataDetermina +
                   QStringLiteral(" Num.Pratica") + g_NumPratica);
}

void scriviCorso(qint32 idAttivita, kl::TextFileWriter& file) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, DenCorso FROM Corsi WHERE IdAttivita = ") +
        QString::number(idAttivita));
    file.writeLine(QStringLiteral("Corso:     ") + g_GrupOpe + sep() + QString::number(g_Operatore) + sep() +
                   testo(rs->field(QStringLiteral("ProgrAttivita"))) + sep() +
                   testo(rs->field(QStringLiteral("AnnoInizio"))) + sep() +
                   testo(rs->field(QStringLiteral("ProgrAccorp"))) + sep() +
                   testo(rs->field(QStringLiteral("DenCorso"))).left(50));
    rs->close();
}

void scriviSpese(qint32 idAttivita, kl::TextFileWriter& file) {
    file.writeLine(QStringLiteral("Spese :"));
    const auto rs = snapshotLocale(SqlSpeseApprovateAttivita(idAttivita));
    for (; !rs->eof(); rs->moveNext()) {
        file.writeLine(testo(rs->field(0)) + QStringLiteral(" parametro ") + testo(rs->field(1)) +
                       QStringLiteral(" v.a. ") + testo(rs->field(2)) + QStringLiteral(" Tot:(Euro) ") +
                       testo(rs->field(3)));
    }
    rs->close();
}

void scriviCommittenti(qint32 idAttivita, kl::TextFileWriter& file) {
    file.writeLine(QStringLiteral("Committenti :"));
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT * FROM AziendeCorsi WHERE StatoAvanzamento = 18 AND IdAttivita = ") +
                       QString::number(idAttivita));
    for (; !rs->eof(); rs->moveNext()) {
        file.writeLine(testo(rs->field(QStringLiteral("AzGruppoOperatore"))) + sep() +
                       testo(rs->field(QStringLiteral("AzCodOperatore"))) + sep() +
                       testo(rs->field(QStringLiteral("AzCompSubCodice"))) + sep() +
                       testo(rs->field(QStringLiteral("AzCompDenominazione"))).left(40) + QStringLiteral(" - Dim: ") +
                       testo(rs->field(QStringLiteral("Dimensioni"))) + QStringLiteral(" - Allievi: ") +
                       testo(rs->field(QStringLiteral("NumAllievi"))));
        file.writeLine(QStringLiteral("Contrib. Pubblico Max (Euro) ") +
                       importo(rs->field(QStringLiteral("ContribPubblico"))) + QStringLiteral(" Quota Privata ") +
                       importo(rs->field(QStringLiteral("ContribPrivato"))) + QStringLiteral(" Perc. Min. = ") +
                       importo(rs->field(QStringLiteral("PercMinPrivato"))) + QStringLiteral("%"));
        file.writeLine();
    }
    rs->close();
}

void scriviCaratteristiche(qint32 idAttivita, kl::TextFileWriter& file) {
    file.writeLine(QStringLiteral("Caratteristiche:"));
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Descrizione FROM Caratteristiche WHERE RispostaValidata = 'S' AND IdAttivita = ") +
        QString::number(idAttivita));
    for (; !rs->eof(); rs->moveNext()) {
        file.writeLine(RiempiInCoda(testo(rs->field(0)).left(60), 60, QStringLiteral(" ")) + QStringLiteral("   (S)"));
    }
    rs->close();
}

}  // namespace

QString SqlSpeseApprovateAttivita(qint32 IdAttivita) {
    return QStringLiteral(
               "SELECT Centri_di_Costo_Spese.Descr_Breve, Corsi_Spese_Approvate.Euro, "
               "Corsi_Spese_Approvate.Allievi_Valore, Corsi_Spese_Approvate.TotEuro "
               "FROM Corsi_Spese_Approvate LEFT JOIN Centri_di_Costo_Spese "
               "ON (Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) "
               "AND (Corsi_Spese_Approvate.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) "
               "WHERE Corsi_Spese_Approvate.IdAttivita = ") +
           QString::number(IdAttivita) +
           QStringLiteral(" ORDER BY Corsi_Spese_Approvate.Cod_Gruppo, Corsi_Spese_Approvate.Cod_Spesa");
}

void ScriviDatiApprovati(qint32 IdAttivita, kl::TextFileWriter& file) {
    scriviIntestazione(file);
    scriviCorso(IdAttivita, file);
    scriviSpese(IdAttivita, file);
    file.writeLine();
    if (AttivitaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), IdAttivita))
        scriviCommittenti(IdAttivita, file);
    file.writeLine();
    scriviCaratteristiche(IdAttivita, file);
    file.writeLine(QStringLiteral("(") + g_Versione + QStringLiteral(")"));
}
