#include "maintenance/exchange/QuoteShareWorkbookExport.h"

#include "core/ActivityLookups.h"
#include "core/FieldProcedures.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "maintenance/exchange/AuditorExportSteps.h"
#include "maintenance/exchange/AuditorWorkbookLayout.h"
#include "platform/base/AppError.h"
#include "platform/base/SystemCalls.h"
#include "platform/db/Recordset.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

void AvvisaModelloRevisoriMancante() {
    const QString cartella = QDir::toNativeSeparators(kl::programFolder());
    kl::MsgBox(righeMessaggio(
        {QStringLiteral("Il file 'RiservatoAiRevisori.xls' necessario per effettuare l'esportazione dei dati non è "
                        "presente nella cartella ") +
             cartella,
         QStringLiteral("Non è possibile precedere alla esportazione dei dati."),
         QStringLiteral("Recuperare il file (presente nella patch di aggiornamento) ed inserirlo nella cartella ") +
             cartella,
         QStringLiteral("quindi rieseguire l'operazione")}));
}

bool ModelloRevisoriPresente() { return QFileInfo(PercorsoModelloRevisori()).isFile(); }

namespace {

// One share in its row, columns A to AD.
void scriviQuotaParte(kl::Workbook& cartella, int riga, const kl::Recordset& quota) {
    const QString n = QString::number(riga);
    const auto valore = [&](const char* colonna, const char* campo) {
        cartella.setValue(QLatin1String(colonna) + n, quota.field(QLatin1String(campo)));
    };
    const auto testo = [&](const char* colonna, const QString& contenuto) {
        cartella.setValue(QLatin1String(colonna) + n, contenuto);
    };
    testo("A", CodiceOperatoreQuotaParte(quota));
    valore("B", "Descr");
    testo("C", CampoInStringa(quota.field("NumFattura"), QStringLiteral("str")));
    testo("D", CampoInStringa(quota.field("QryTipoGiustificativi.Descrizione"), QStringLiteral("str")));
    valore("E", "Data");
    valore("F", "Riferimento");
    valore("G", "DataQuietanza");
    valore("H", "ImponibileTotEuro");
    valore("I", "IVATotEuro");
    valore("J", "AltriOneriEuro");
    valore("K", "ImportoTotaleEuro");
    valore("L", "IdCorsoPrincipale");
    testo("M", AttivitaQuotaParte(quota));
    valore("N", "VociSpesa.Descrizione");
    valore("O", "SottoVociSpesa.Descrizione");
    valore("P", "QuotaParteEuro");
    valore("Q", "NumPratica");
    valore("R", "NumDetermina");
    valore("S", "DataDetermina");
    valore("T", "DenCorso");
    valore("U", "DesPagStampa");
    cartella.setValue(QStringLiteral("V") + n, CampoInNumero(quota.field("RiconosciutoQuotaParte")));
    testo("W", ChiaveQuotaParte(quota));
    valore("X", "PartnerCodFiscale");
    valore("Y", "PartnerDenom");
    valore("Z", "QPdelegata");
    cartella.setValue(QStringLiteral("AA") + n,
                      kl::Variant::fromLong(RicavaIdOperazione(qint32(CampoInNumero(quota.field("IdAttivita"))))));
    valore("AB", "Ammissibile");
    valore("AC", "AmmissibileNote");
    valore("AD", "Verificato");
}

}  // namespace

bool ModelloRevisoriUtilizzabile() {
    if (!ModelloRevisoriPresente()) return false;
    try {
        kl::Workbook modello(PercorsoModelloRevisori());
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

QString EsportaQuoteParteXLS() {
    const QString modello = PercorsoModelloRevisori();
    if (!ModelloRevisoriPresente()) {
        AvvisaModelloRevisoriMancante();
        return QString();
    }
    std::unique_ptr<kl::Workbook> cartella;
    return EsportaQuoteParte(QStringLiteral(".xls"),
                             {[&](const QString& percorso) {
                                  cartella.reset();
                                  QFile::remove(percorso);  // a copy made before a failed opening
                                  if (!QFile::copy(modello, percorso)) kl::raiseError(kl::err::PermissionDenied);
                                  // The copy of a protected template is made writable; a file
                                  // system that refuses permissions (FAT, some network shares)
                                  // gives the copy those it gives every file, and it is written
                                  // when they let it be.
                                  kl::sys::chmod(QFile::encodeName(percorso).constData(), 0644);
                                  if (!QFileInfo(percorso).isWritable()) kl::raiseError(kl::err::PermissionDenied);
                                  cartella = std::make_unique<kl::Workbook>(percorso);
                              },
                              [&](int riga, const kl::Recordset& quota) {
                                  scriviQuotaParte(*cartella, riga + 1, quota);
                              },
                              [&] { cartella->save(); }});
}
