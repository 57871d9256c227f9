#include "r1print/control/CheckListPrint.h"

#include "core/DatabaseHandles.h"
#include "core/DebugNotices.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PrintRun.h"
#include "platform/print/TemplateDocument.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceProtocol.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

qint16 g_PaginaCheckList = 1;

namespace {

const QString kModello = QStringLiteral("ModelloR1-CheckList.dat");

QString esitoStampato(const QString& esito) {
    if (esito == u"PO") return QStringLiteral("Positivo");
    if (esito == u"PR") return QStringLiteral("Positivo con Raccomandazione");
    if (esito == u"PP") return QStringLiteral("Parzialmente Positivo");
    if (esito == u"NE") return QStringLiteral("Negativo");
    return QString();
}

// The row of the operation in OperazioneNumCheckList (3021 when there is none).
std::unique_ptr<kl::Recordset> operazione(qint32 IdOperazione) {
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("SELECT * FROM OperazioneNumCheckList WHERE IdOperazione = ") +
                                     QString::number(IdOperazione),
                                 kl::RecordsetType::Snapshot);
    if (rs->eof())
        throw kl::AppError(kl::dberr::NoCurrentRecord, kl::dbErrorDescription(kl::dberr::NoCurrentRecord),
                           QStringLiteral("OperazioneNumCheckList"));
    return rs;
}

// Every tag gets its text in Arial 10, neither bold nor framed.
void sostituisci(kl::TemplateDocument& documento, const QString& tag, const QString& testo) {
    documento.replace(tag, testo, {QStringLiteral("Arial"), 10, false});
}

QString versione() {
    const VersioneProgramma v = versioneProgramma();
    return QStringLiteral("ver. %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

// The filled document of the operation's items (at least one).
kl::TemplateDocument compila(const QString& modello, qint32 IdOperazione, const QString& Periodo,
                             const QString& TipoStampa) {
    kl::TemplateDocument documento = kl::TemplateDocument::open(modello);
    sostituisci(documento, QStringLiteral("<tagTipoStampa>"), TipoStampa);
    sostituisci(documento, QStringLiteral("<tagNumPratica>"), g_NumPratica);
    sostituisci(documento, QStringLiteral("<ChiaveCorso>"),
                QString::number(IdOperazione) + QStringLiteral(" - ") + LeggiTestataCheckList(IdOperazione));
    sostituisci(documento, QStringLiteral("<DenCorso>"), LeggiDenominazioneCheckList(IdOperazione));

    auto voci = databaseAperto(g_dbKL5500)
                    .openRecordset(QStringLiteral("SELECT * FROM OperazioneCheckList WHERE IdOperazione = ") +
                                       QString::number(IdOperazione) + QStringLiteral(" AND Periodo = ") +
                                       sqlTesto(Periodo) + QStringLiteral(" ORDER BY NumSequenzaItem"),
                                   kl::RecordsetType::Snapshot);
    sostituisci(documento, QStringLiteral("<TagNumCheckList>"),
                CampoInStringa(voci->field("NumCheckList"), QStringLiteral("str")));
    sostituisci(documento, QStringLiteral("<TagDataCheckList>"),
                CampoInStringa(voci->field("DataCreazione"), QStringLiteral("date")));
    sostituisci(documento, QStringLiteral("<TagTipoCheckList>"),
                voci->field("CodTipoCheckList").isString() && voci->field("CodTipoCheckList").stringValue() == u"VOU"
                    ? QStringLiteral("VOUCHER")
                    : QStringLiteral("CHIAMATA A PROGETTO"));
    documento.goToBookmark(QStringLiteral("PrimaVoceLista"));
    for (; !voci->eof(); voci->moveNext()) {
        const auto cella = [&](const QString& testo) {
            documento.typeText(testo);
            documento.moveToNextCell();
        };
        cella(CampoInStringa(voci->field("DescControllo"), QStringLiteral("str")));
        cella(CampoInStringa(voci->field("Verifica"), QStringLiteral("str")));
        cella(esitoStampato(CampoInStringa(voci->field("Esito"), QStringLiteral("str"))));
        cella(CampoInStringa(voci->field("Motivazione"), QStringLiteral("str")));
        cella(CampoInStringa(voci->field("Raccomandazioni"), QStringLiteral("str")));
    }
    sostituisci(documento, QStringLiteral("<tagData>"), kl::clock().today().toString(QStringLiteral("dd/MM/yyyy")));
    sostituisci(documento, QStringLiteral("<tagVersione>"), versione());
    return documento;
}

void mostraModelloMancante() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Il file ModelloR1-CheckList.dat contenente il modello di stampa della "
                                              "check list non è presente nella cartella "),
                               QDir::toNativeSeparators(kl::programFolder()),
                               QStringLiteral("Il file è contenuto nella patch di aggiornamento quindi è possibile "
                                              "eseguirla nuovamente"),
                               QStringLiteral("dopo avere chiuso l'applicativo.")}),
               kl::vbInformation, QStringLiteral("Stampa Check List non effettuabile"));
}

}  // namespace

bool StampaCheckList(qint32 IdOperazione, const QString& Periodo, const QString& TipoStampa, qint16 pagina) {
    kl::DebugRetry ripresa;
    ripresa.withoutBox().onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
    int voci = 0;
    if (!ripresa.run([&] {
            voci = int(
                databaseAperto(g_dbKL5500)
                    .openRecordset(QStringLiteral("SELECT Count(*) FROM OperazioneCheckList WHERE IdOperazione = ") +
                                       QString::number(IdOperazione) + QStringLiteral(" AND Periodo = ") +
                                       sqlTesto(Periodo),
                                   kl::RecordsetType::Snapshot)
                    ->field(0)
                    .numberValue());
        }))
        return false;
    if (voci == 0) return false;
    const QString modello = kl::inProgramFolder(kModello);
    if (!QFileInfo(modello).isFile()) {
        mostraModelloMancante();
        return false;
    }

    std::optional<kl::TemplateDocument> documento;
    if (!ripresa.run([&] { documento.emplace(compila(modello, IdOperazione, Periodo, TipoStampa)); })) return false;
    g_PaginaCheckList = pagina;
    documento->numberPages(kl::PageNumberPlace::Footer, g_PaginaCheckList, Qt::AlignHCenter);
    g_PaginaCheckList = qint16(g_PaginaCheckList + documento->pageCount());
    const bool suFile = kl::rawCommandLine() == u"STAMPA_SU_FILE";
    const bool fatto = ripresa.run([&] {
        if (suFile)
            documento->saveAs(kl::inProgramFolder(
                QStringLiteral("CheckList-") + kl::clock().now().toString(QStringLiteral("hh-mm-ss")) +
                QLatin1Char('-') + QString::number(g_PaginaCheckList) + QStringLiteral(" .doc")));
        else
            documento->print(kl::printer());
    });
    PuntatoreNormale();
    kl::DoEvents();
    return fatto;
}

void StampaCheckListPratica(const QString& numPratica, const QString& /*periodo*/, const QString& tipoStampa) {
    // Its own print run when it prints alone; inside a larger print (the
    // R/1's) that one's.
    kl::PrintRun corsa;
    g_PaginaCheckList = 1;
    kl::Database& kl5500 = databaseAperto(g_dbKL5500);
    QList<qint32> operazioni;
    {
        auto rs = kl5500.openRecordset(
            QStringLiteral("SELECT DISTINCT IdOperazione FROM Corsi WHERE TipoAttivita IN ") + g_TipoAttRendiconto +
                QStringLiteral(" AND ModuloApprendistato = 'N' AND IdOperazione IS NOT NULL AND Rendicontato = 'S' "
                               "AND NumPratica = ") +
                sqlTesto(g_NumPratica) + QStringLiteral(" ORDER BY IdOperazione"),
            kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) operazioni << qint32(rs->field(0).numberValue());
    }
    const QString tipo = tipoStampa.toUpper();
    QString testoTipo;
    if (tipo == u"BOZZA" || tipo == u"SEZIONI-COMPILATE")
        testoTipo = QStringLiteral("BOZZA");
    else if (tipo == u"DEFINITIVA")
        testoTipo = QStringLiteral("ORIGINALE");
    else
        MsgDebug(QStringLiteral("Tipo stampa non gestito."));

    QStringList stampate;
    for (const qint32 id : operazioni)
        if (StampaCheckList(id, QStringLiteral("R"), testoTipo, g_PaginaCheckList)) stampate << QString::number(id);
    // Only the check lists that went to paper (or to their file) count as
    // printed definitively, once the whole print is made: a file that cannot
    // be written, or a print that stops later on, records nothing.
    if (testoTipo == u"ORIGINALE" && !stampate.isEmpty()) {
        const QString marca =
            QStringLiteral("UPDATE OperazioneCheckList SET FlagStampata = 'S', DataStampa = ") +
            QStringLiteral("#%1#").arg(kl::clock().today().toString(QStringLiteral("MM/dd/yyyy"))) +
            QStringLiteral(" WHERE FlagStampata <> 'S' AND IdOperazione IN (") + stampate.join(QStringLiteral(", ")) +
            QStringLiteral(") AND IdOperazione IN (SELECT IdOperazione FROM Corsi WHERE NumPratica = ") +
            sqlTesto(numPratica) + QStringLiteral(")");
        kl::PrintRun::afterItsEnd([marca] { databaseAperto(g_dbKL5500).execute(marca, kl::FailOnError); });
    }
    corsa.end();
}

QString LeggiDenominazioneCheckList(qint32 IdOperazione) {
    const kl::Variant nome = operazione(IdOperazione)->field("Denominazione");
    if (nome.isNull()) kl::raiseError(kl::err::InvalidUseOfNull, QStringLiteral("LeggiDenominazioneCheckList"));
    QString testo = nome.stringValue();
    return testo.remove(QLatin1Char('^'));
}

QString LeggiTestataCheckList(qint32 IdOperazione) {
    const auto riga = operazione(IdOperazione);
    const auto testo = [&](const char* campo) {
        return CampoInStringa(riga->field(QLatin1String(campo)), QStringLiteral("str"));
    };
    return testo("AssePor4") + QStringLiteral(" - ") + testo("PeriodoAttuazIni") + QStringLiteral(" - ") +
           testo("PeriodoAttuazFine");
}

QString LeggiChiaveCorso(const QString& data) {
    const QDate oggi = kl::clock().today();
    const QString giorno = QStringLiteral("%1").arg(oggi.day(), 2, 10, QLatin1Char('0'));
    const QString mese = QStringLiteral("%1").arg(oggi.month(), 2, 10, QLatin1Char('0'));
    if (data == giorno + QLatin1Char('/') + mese + QLatin1Char('/') + QString::number(oggi.year())) return data;
    // Today's day and month written month first come back day first.
    if (data.mid(3, 2) == giorno && data.left(2) == mese)
        return data.mid(3, 2) + QLatin1Char('/') + data.left(2) + QLatin1Char('/') + data.mid(6, 4);
    // The program's short-date pattern begins with the day: nothing to turn.
    return data;
}
