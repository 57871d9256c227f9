#include "rendiconto/TeacherReload.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/DossierActivities.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "services/LoaderRun.h"

namespace {

using rendiconto::Campi;

// The width of each of the three experience columns.
constexpr int kPezzoEsperienza = 255;

void scriviDocente(kl::Recordset& rs, const Campi& c) {
    rs.setField(u"Cognome", rendiconto::senzaSpazi(c[1]));
    rs.setField(u"Nome", rendiconto::senzaSpazi(c[2]));
    rendiconto::scriviNascitaESesso(rs, c);
    rs.setField(u"ComuneRes", rendiconto::senzaSpazi(c[8]));
    rs.setField(u"EsteroRes", rendiconto::senzaSpazi(c[9]));
    rs.setField(u"CittaEsteraRes", rendiconto::testoS(c[10]));
    rs.setField(u"IndirRes", rendiconto::testoS(c[11]));
    rs.setField(u"CAPRes", rendiconto::testoS(c[12]));
    rs.setField(u"PrefRes", rendiconto::testoS(c[13]));
    rs.setField(u"TelRes", rendiconto::testoS(c[14]));
    rs.setField(u"TitoloStudio", rendiconto::testoS(c[15]));
    if (!VarianteInStringa(rs.field(u"EsperienzeProf1")).isEmpty()) return;
    const QString& esperienza = c[16];
    rs.setField(u"EsperienzeProf1", kl::Variant(esperienza.left(kPezzoEsperienza)));
    rs.setField(u"EsperienzeProf2", kl::Variant(esperienza.mid(kPezzoEsperienza, kPezzoEsperienza)));
    rs.setField(u"EsperienzeProf3", kl::Variant(esperienza.mid(2 * kPezzoEsperienza)));
}

}  // namespace

bool CaricaDocentiR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::RigaDiComando,
                                             rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("resume")};
    return rendiconto::esegui(contesto, QStringLiteral("CaricaDocentiR140"), ritenta, [&] {
        auto docenti = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        rendiconto::Scorrimento modo;
        modo.didascalia = QStringLiteral("Caricamento R140_ALLIEVI.txt  -  Caricamento Allievi");
        modo.dimensionaBarra = false;
        // The teacher of a line is found by the tax code among the rows read
        // once.
        rendiconto::RigheChiave righe(rendiconto::ColonneChiave{{}, {QStringLiteral("CodFiscale")}, {}});
        rendiconto::scorriFile(contesto, nomeFile, modo, [&](const Campi& c) {
            const QString codFiscale = senzaSpaziAgliEstremi(c[0]);
            righe.scrivi(*docenti, rendiconto::chiaveCriterio({}, {codFiscale}), [&](kl::Recordset& riga) {
                if (riga.editMode() == kl::EditMode::Add) riga.setField(u"CodFiscale", kl::Variant(codFiscale));
                scriviDocente(riga, c);
            });
        });
        docenti->close();
        return true;
    });
}

bool CaricaDocenzeR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                       AttivitaRicaricate attivita) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                             rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("resume")};
    return rendiconto::esegui(contesto, QStringLiteral("CaricaIscri"), ritenta, [&] {
        auto docenze = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        const auto corsi = rendiconto::idCorsiMemorizzati();
        const RegolaAttivitaRicarica regola(attivita);
        // The teaching of a line and its course are found by their keys
        // among the rows read once.
        rendiconto::RigheChiave righeDocenze(
            rendiconto::ColonneChiave{{QStringLiteral("IdAttivita")}, {QStringLiteral("CodFiscale")}, {}});
        rendiconto::RigheChiave righeCorsi({QStringLiteral("IdAttivita")});
        const bool intero =
            rendiconto::scorriFileFinoARifiuto(contesto, nomeFile,
                                               {QStringLiteral("Caricamento file ") + nomeFile +
                                                QStringLiteral(" Docenze")},
                                               [&](const Campi& c) {
                                                   const CampiDiRiga campi(c, nomeFile, ServizioDelFile(nomeFile));
                                                   const qint32 numero =
                                                       campi.intero(1, QStringLiteral("IdAttivita"), kMassimoLong);
                                                   // Field 4, the teaching hours, when given (-1 when
                                                   // not).
                                                   const qint32 ore =
                                                       c[3].isEmpty() ? -1
                                                                      : campi.intero(4, QStringLiteral("OreDocenza"),
                                                                                     kMassimoInteger);
                                                   const QString idAttivita = QString::number(numero);
                                                   if (!regola.ammette(contesto, QStringLiteral("CaricaIscri"),
                                                                       idAttivita.toLongLong()))
                                                       return false;
                                                   const QString codFiscale = senzaSpaziAgliEstremi(c[1]);
                                                   const auto corsoLocale = [&] {
                                                       const auto corso = rendiconto::chiaveCriterio({idAttivita});
                                                       return corso && righeCorsi.trova(*corsi, *corso).has_value();
                                                   };
                                                   righeDocenze
                                                       .scriviSe(*docenze,
                                                                 rendiconto::chiaveCriterio({idAttivita}, {codFiscale}),
                                                                 corsoLocale, [&](kl::Recordset& riga) {
                                                                     if (riga.editMode() == kl::EditMode::Add) {
                                                                         riga.setField(u"IdAttivita",
                                                                                       kl::Variant::fromLong(numero));
                                                                         riga.setField(u"CodFiscale",
                                                                                       kl::Variant(codFiscale));
                                                                     }
                                                                     if (ore >= 0 &&
                                                                         CampoInNumero(riga.field(u"OreDocenza")) == 0)
                                                                         riga.setField(u"OreDocenza",
                                                                                       kl::Variant::fromInteger(
                                                                                           static_cast<qint16>(ore)));
                                                                 });
                                                   return true;
                                               });
        docenze->close();
        return intero;
    });
}
