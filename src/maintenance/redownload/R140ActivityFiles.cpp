#include "maintenance/redownload/R140ActivityFiles.h"

#include "core/Globals.h"
#include "core/ReplyFields.h"
#include "maintenance/closing/ClosingFiles.h"
#include "rendiconto/LineFields.h"
#include "maintenance/redownload/R140FileLayouts.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/DossierActivities.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "services/LoaderRun.h"

#include <span>

namespace {

using rendiconto::Campi;

const QString kEtichetta = QStringLiteral("CaricaAttAziR140");

// How one of the two files is laid out and what it marks on the activity.
struct FileConsuntivo {
    QString didascalia;
    // The file's layout (R140FileLayouts.h): IdAttivita, the key columns,
    // TotaleSpesa.
    std::span<const char16_t* const> tracciato;
    // The key columns after IdAttivita, in the file's order; the text
    // columns among them.
    QStringList chiave;
    QStringList testi;
    // The Corsi column set to "S" for each line's activity.
    QString marca;
};

// The field of a column of the file's layout, as the line's index.
size_t indiceNelTracciato(const FileConsuntivo& file, const QString& colonna) {
    const std::u16string_view nome(reinterpret_cast<const char16_t*>(colonna.utf16()),
                                   static_cast<size_t>(colonna.size()));
    return static_cast<size_t>(kl::layout::campoIn(file.tracciato, nome) - 1);
}

bool carica(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
            const FileConsuntivo& file) {
    const AttivitaPraticaR140 pratica;
    QStringList numeri{QStringLiteral("IdAttivita")};
    for (const QString& colonna : file.chiave)
        if (!file.testi.contains(colonna)) numeri << colonna;
    // The row of a line's key is found among the rows read once.
    rendiconto::RigheChiave righe(rendiconto::ColonneChiave{numeri, file.testi, {}});
    // Where the line holds the activity, each key column and the amount.
    const size_t campoId = indiceNelTracciato(file, QStringLiteral("IdAttivita"));
    QList<size_t> campiChiave;
    for (const QString& colonna : file.chiave) campiChiave << indiceNelTracciato(file, colonna);
    const size_t campoImporto = indiceNelTracciato(file, QStringLiteral("TotaleSpesa"));
    return rendiconto::
        caricaConConteggioR140(contesto, nomeFile, tabella, file.didascalia, [&](kl::Recordset& rs, const Campi& c) {
            const CampiDiRiga campi(c, nomeFile, QStringLiteral("SCARICAR140CONSUNTIVO"));
            const qint32 id = campi.intero(int(campoId) + 1, QStringLiteral("IdAttivita"), kMassimoLong);
            const AttivitaPraticaR140::Attivita* attivita = pratica.trova(id);
            if (!attivita) return RifiutaAttivitaR140(contesto, kEtichetta, id);
            // The key's values in the columns' order: numbers, then texts.
            QStringList letteraliNumeri{QString::number(id)};
            QList<kl::Variant> valori;
            QString testoChiave;
            for (int i = 0; i < file.chiave.size(); ++i) {
                const QString& colonna = file.chiave[i];
                const int n = int(campiChiave[i]) + 1;
                if (file.testi.contains(colonna)) {
                    testoChiave = campi.testo(n, colonna, 20);
                    valori << kl::Variant(testoChiave);
                } else {
                    // The macro-item codes are bytes, the company's
                    // codes Long.
                    const double numero =
                        campi.intero(n, colonna,
                                     colonna.startsWith(QLatin1String("Cod_")) ? kMassimoByte : kMassimoLong);
                    letteraliNumeri << QString::number(numero, 'g', 17);
                    valori << kl::Variant(numero);
                }
            }
            const double euro = campi.euro(int(campoImporto) + 1, QStringLiteral("TotaleSpesa")).euro;
            const auto chiave = file.testi.isEmpty() ? rendiconto::chiaveCriterio(letteraliNumeri)
                                                     : rendiconto::chiaveCriterio(letteraliNumeri, {testoChiave});
            righe.scrivi(rs, chiave, [&](kl::Recordset& riga) {
                if (riga.editMode() == kl::EditMode::Add) {
                    riga.setField(u"IdAttivita", kl::Variant::fromLong(id));
                    for (int i = 0; i < file.chiave.size(); ++i) riga.setField(file.chiave[i], valori[i]);
                    riga.setField(u"IdCorsoPrincipale", kl::Variant::fromLong(attivita->idCorsoPrincipale));
                }
                riga.setField(u"TotaleSpesa", kl::Variant(euro));
            });
            g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET ") + file.marca +
                                    QStringLiteral(" = 'S' WHERE IdAttivita = ") + QString::number(id),
                                kl::FailOnError);
            return true;
        });
}

}  // namespace

bool CaricaConsuntiviATTR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    return carica(contesto, nomeFile, tabella,
                  {QStringLiteral("Caricamento ") + nomeFile + QStringLiteral(" - ") + tabella,
                   r140::tracciato::kSpeseAttivita,
                   {QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M")},
                   {},
                   QStringLiteral("Rendicontato")});
}

bool CaricaConsuntiviAZIR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    return carica(contesto, nomeFile, tabella,
                  {QStringLiteral("Caricamento R140_SPESE_AZI.txt  -  tabella ConsuntiviAziende"),
                   r140::tracciato::kSpeseAziende,
                   {QStringLiteral("AzIpAddress"), QStringLiteral("AzCodice"), QStringLiteral("AzCompSubCodice"),
                    QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M")},
                   {QStringLiteral("AzIpAddress")},
                   QStringLiteral("CommittentiGestiti")});
}
