#include "maintenance/redownload/R140ActivityFiles.h"

#include "core/Globals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/DossierActivities.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "services/LoaderRun.h"

namespace {

using rendiconto::Campi;

const QString kEtichetta = QStringLiteral("CaricaAttAziR140");

// How one of the two files is laid out and what it marks on the activity.
struct FileConsuntivo {
    QString didascalia;
    // The key columns after IdAttivita (field 1), in the file's order from
    // field 2; the text columns among them.
    QStringList chiave;
    QStringList testi;
    // The field of TotaleSpesa.
    int campoImporto;
    // The Corsi column set to "S" for each line's activity.
    QString marca;
};

bool carica(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
            const FileConsuntivo& file) {
    const AttivitaPraticaR140 pratica;
    QStringList numeri{QStringLiteral("IdAttivita")};
    for (const QString& colonna : file.chiave)
        if (!file.testi.contains(colonna)) numeri << colonna;
    // The row of a line's key is found among the rows read once.
    rendiconto::RigheChiave righe(rendiconto::ColonneChiave{numeri, file.testi, {}});
    return rendiconto::caricaConConteggioR140(contesto, nomeFile, tabella, file.didascalia,
                                              [&](kl::Recordset& rs, const Campi& c) {
                                                  const qint32 id = kl::CLng(caricamento::inLong(c[0]));
                                                  const AttivitaPraticaR140::Attivita* attivita = pratica.trova(id);
                                                  if (!attivita) return RifiutaAttivitaR140(contesto, kEtichetta, id);
                                                  // The key's values in the columns' order: numbers, then texts.
                                                  QStringList letteraliNumeri{QString::number(id)};
                                                  QList<kl::Variant> valori;
                                                  QString testoChiave;
                                                  for (int i = 0; i < file.chiave.size(); ++i) {
                                                      const QString& campo = c[static_cast<size_t>(i + 1)];
                                                      if (file.testi.contains(file.chiave[i])) {
                                                          testoChiave = campo;
                                                          valori << kl::Variant(campo);
                                                      } else {
                                                          const double numero = caricamento::numero(campo);
                                                          letteraliNumeri << QString::number(numero, 'g', 17);
                                                          valori << kl::Variant(numero);
                                                      }
                                                  }
                                                  const double euro =
                                                      EuroScaricato(c[static_cast<size_t>(file.campoImporto - 1)]);
                                                  const auto chiave =
                                                      file.testi.isEmpty()
                                                          ? rendiconto::chiaveCriterio(letteraliNumeri)
                                                          : rendiconto::chiaveCriterio(letteraliNumeri, {testoChiave});
                                                  righe.scrivi(rs, chiave, [&](kl::Recordset& riga) {
                                                      if (riga.editMode() == kl::EditMode::Add) {
                                                          riga.setField(u"IdAttivita", kl::Variant::fromLong(id));
                                                          for (int i = 0; i < file.chiave.size(); ++i)
                                                              riga.setField(file.chiave[i], valori[i]);
                                                          riga.setField(u"IdCorsoPrincipale",
                                                                        kl::Variant::fromLong(
                                                                            attivita->idCorsoPrincipale));
                                                      }
                                                      riga.setField(u"TotaleSpesa", kl::Variant(euro));
                                                  });
                                                  g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET ") + file.marca +
                                                                          QStringLiteral(" = 'S' WHERE IdAttivita = ") +
                                                                          QString::number(id),
                                                                      kl::FailOnError);
                                                  return true;
                                              });
}

}  // namespace

bool CaricaConsuntiviATTR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    return carica(contesto, nomeFile, tabella,
                  {QStringLiteral("Caricamento ") + nomeFile + QStringLiteral(" - ") + tabella,
                   {QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M")},
                   {},
                   5,
                   QStringLiteral("Rendicontato")});
}

bool CaricaConsuntiviAZIR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    return carica(contesto, nomeFile, tabella,
                  {QStringLiteral("Caricamento R140_SPESE_AZI.txt  -  tabella ConsuntiviAziende"),
                   {QStringLiteral("AzIpAddress"), QStringLiteral("AzCodice"), QStringLiteral("AzCompSubCodice"),
                    QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M")},
                   {QStringLiteral("AzIpAddress")},
                   8,
                   QStringLiteral("CommittentiGestiti")});
}
