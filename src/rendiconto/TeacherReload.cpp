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

// The columns of the teacher register the lines write, found once by name
// (-1 for a column it lacks: writing it, or reading its size, raises 3265).
struct ColonneDocente {
    explicit ColonneDocente(const kl::Recordset& rs)
        : codFiscale(rs.fieldIndex(u"CodFiscale")),
          cognome(rs.fieldIndex(u"Cognome")),
          nome(rs.fieldIndex(u"Nome")),
          nascita(rs),
          residenza(rs),
          titoloStudio(rs.fieldIndex(u"TitoloStudio")),
          esperienze{rs.fieldIndex(u"EsperienzeProf1"), rs.fieldIndex(u"EsperienzeProf2"),
                     rs.fieldIndex(u"EsperienzeProf3")} {}
    int codFiscale, cognome, nome;
    rendiconto::ColonneNascita nascita;
    rendiconto::ColonneResidenza residenza;
    int titoloStudio;
    int esperienze[3];
};

// A line's teacher, every field read by its reader, the texts by the size
// of their columns (never cut), before anything is written: a field refused
// raises ErroreCampoDiRisposta naming the field, the file and the service.
struct Docente {
    QString codFiscale, cognome, nome;
    rendiconto::NascitaESesso nascita;
    rendiconto::Residenza residenza;
    kl::Variant titoloStudio;
    QString esperienza;  // as read, blanks included
};

Docente leggiDocente(const CampiDiRiga& campi, const kl::Recordset& rs, const ColonneDocente& col) {
    const auto misura = [&](int colonna) { return rendiconto::misuraTesto(rs, colonna); };
    Docente d;
    d.codFiscale = campi.senzaSpazi(1, QStringLiteral("CodFiscale"), misura(col.codFiscale), /*richiesto=*/true);
    d.cognome = campi.senzaSpazi(2, QStringLiteral("Cognome"), misura(col.cognome));
    d.nome = campi.senzaSpazi(3, QStringLiteral("Nome"), misura(col.nome));
    d.nascita = rendiconto::leggiNascitaESesso(campi, rs, col.nascita);
    d.residenza = rendiconto::leggiResidenza(campi, rs, col.residenza, 9, /*dieciZeri=*/false);
    d.titoloStudio = campi.testoS(16, QStringLiteral("TitoloStudio"), misura(col.titoloStudio));
    // The experience fills the three columns one after the other.
    qsizetype posto = 0;
    for (const int colonna : col.esperienze) posto += misura(colonna);
    d.esperienza = campi.testoFino(17, QStringLiteral("EsperienzeProf"), posto);
    return d;
}

void scriviDocente(kl::Recordset& rs, const ColonneDocente& col, const Docente& d) {
    rs.setField(col.cognome, kl::Variant(d.cognome));
    rs.setField(col.nome, kl::Variant(d.nome));
    rendiconto::scriviNascitaESesso(rs, col.nascita, d.nascita);
    rendiconto::scriviResidenza(rs, col.residenza, d.residenza);
    rs.setField(col.titoloStudio, d.titoloStudio);
    if (!VarianteInStringa(rs.field(col.esperienze[0])).isEmpty()) return;
    for (int i = 0; i < 3; ++i)
        rs.setField(col.esperienze[i],
                    kl::Variant(d.esperienza.mid(i * kPezzoEsperienza, i < 2 ? kPezzoEsperienza : -1)));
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
        const ColonneDocente colonne(*docenti);
        rendiconto::scorriFile(contesto, nomeFile, modo, [&](const Campi& c) {
            const Docente docente =
                leggiDocente(CampiDiRiga(c, nomeFile, ServizioDelFile(nomeFile)), *docenti, colonne);
            righe.scrivi(*docenti, rendiconto::chiaveCriterio({}, {docente.codFiscale}), [&](kl::Recordset& riga) {
                if (riga.editMode() == kl::EditMode::Add)
                    riga.setField(colonne.codFiscale, kl::Variant(docente.codFiscale));
                scriviDocente(riga, colonne, docente);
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
